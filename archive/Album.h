// One album of the music archive: a plain value type with its kind, equality
// over all five fields, and the bracketed text form used by the test
// diagnostics.
#pragma once

#include <ostream>
#include <string>
#include <utility>

// The album's kind; compared and printed as its number.
enum Tipo : int { CD = 0, VINILE = 1, DIGITALE = 2 };

class Album {
  public:
    Album(std::string title, std::string author, int price, Tipo kind, std::string link)
        : titolo(std::move(title)),
          autore(std::move(author)),
          prezzo(price),
          tipo(kind),
          collegamentoA(std::move(link)) {}

    std::string getTitolo() const { return titolo; }
    std::string getAutore() const { return autore; }
    int getPrezzo() const { return prezzo; }
    Tipo getTipo() const { return tipo; }
    // The title of the album this one links to.
    std::string getCollegamentoA() const { return collegamentoA; }

    bool operator==(const Album& other) const {
        return titolo == other.titolo && autore == other.autore && prezzo == other.prezzo &&
               tipo == other.tipo && collegamentoA == other.collegamentoA;
    }

  private:
    std::string titolo;
    std::string autore;
    int prezzo;
    Tipo tipo;
    std::string collegamentoA;
};

// Writes "[titolo, autore, prezzo, tipo, collegamentoA]", with no line break.
inline std::ostream& operator<<(std::ostream& out, const Album& album) {
    return out << "[" << album.getTitolo() << ", " << album.getAutore() << ", " << album.getPrezzo()
               << ", " << static_cast<int>(album.getTipo()) << ", " << album.getCollegamentoA()
               << "]";
}
