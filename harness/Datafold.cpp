// The exam's test data set: 190 rows of generic test data, and the albums
// that the exam's mapping makes of them.
#include "Tester.h"

#include <cstddef>

namespace {

// One row as written in the tables below, its values in the field order of
// Tester::TestRecord.
struct Row {
    // createRecordType reads this one of the three integers: the absolute value of its remainder
    // by 100 becomes the album's price, and by 3 its kind. The values here stay between -50 and
    // 50, so the price is simply the number without its sign: 31 in row 8 and -31 in row 20 both
    // give price 31 and kind 1. Rows 68 and 85 hold 0, for price 0 and kind 0.
    int int0;
    // Neither this integer nor the next reaches the album. They still have to be written, since
    // the rows are filled in by position: with one integer left out, the first word would meet an
    // int field and the row would not compile.
    int int1;
    int int2;
    // Pointers to literals, unlike std::string members, let the tables be constexpr, and literals
    // last as long as the program. The album keeps just the last letter, as its first argument:
    // "tubante" in row 1 gives "e", "tatasser" in row 12 gives "r". The word must not be empty:
    // lastLetter starts at length() - 1, which wraps around for an empty word and makes substr
    // throw std::out_of_range. One letter is enough, as "i" in row 55 shows.
    const char* string0;
    // Its last letter goes to Album twice, as the second and as the last argument: "otoliamo" in
    // row 1 gives "o" in both places, "scop" in row 34 gives "p". It must not be empty either, for
    // the same reason as string0.
    const char* string1;
    // createRecordType does not look at this word, so changing it alters the test record but not
    // the album.
    const char* string2;
    // The three letters play no part in the album either. Each is a single char in single quotes;
    // a string literal in its place would not compile.
    char char0;
    char char1;
    char char2;
    // No album value comes from the doubles. A fractional number that slips under an int field
    // instead is refused, since braces allow no narrowing from double to int.
    double double0;
    double double1;
    // Being last, this is the field that a row written one double short leaves out: such a row
    // still compiles, with 0.0 here.
    double double2;
};

// Rows 1 to 90; the data set runs through them twice.
// clang-format off
constexpr Row firstRows[] = {
    {-32,  31,  19, "tubante",     "otoliamo",     "oviniate",    'l', 'i', 'n',  38.586042,  43.639885,  -8.786350},  // 1
    { 49,   1,   6, "iscaldo",     "sapanno",      "panzate",     's', 'a', 'a', -18.732377, -33.203118,  29.351523},  // 2
    { 44,   0,   9, "gaduavo",     "ipensavo",     "pesavi",      'i', 'd', 'c',  17.758412, -20.935812,  20.182850},  // 3
    { 20, -44,  37, "scristevi",   "sciugruini",   "sfiosi",      'n', 'i', 'd',   0.522957,  28.811375, -49.499248},  // 4
    { 48,  50,  26, "drozelli",    "zequegisti",   "staubiale",   'g', 'o', 's',   1.480230,  43.163497, -13.309567},  // 5
    {-41, -15,   5, "pieva",       "cribalabevo",  "taino",       'a', 'g', 'd',   5.692942,   4.474123,  34.369463},  // 6
    {-21, -50,  42, "astiettei",   "pabelle",      "scaile",      'u', 'q', 'b',  41.928200,  48.526173, -27.875225},  // 7
    { 31, -45,  -6, "sgugante",    "sdorrino",     "biura",       'l', 'i', 'r',  25.113322, -42.730397,  38.014837},  // 8
    { 40,  28,  23, "spittati",    "zoscetto",     "snelcepiola", 'd', 'b', 'b',  21.747126, -20.496494,  35.050928},  // 9
    {  4,  32,  30, "prarrore",    "roniera",      "pluendo",     'b', 'd', 'v',  17.076237, -43.676038, -15.608514},  // 10
    {-11,   1,   7, "quintosa",    "smiastiobevi", "slofriere",   'i', 'm', 'l',  49.271212, -48.496012,  -8.301050},  // 11
    {-29,  10,  34, "tatasser",    "amereste",     "schezavo",    'i', 'd', 'u',  40.094510,   4.433920,  -0.426200},  // 12
    { -6,  20, -36, "snezemmi",    "sproino",      "struevo",     't', 'p', 'n',  48.416263, -25.133081,  -8.194858},  // 13
    { 31, -25, -44, "grattopenza", "scastudeva",   "obruari",     'p', 'o', 'u', -46.866523,  33.771086,  21.403955},  // 14
    { 26,  35,  16, "giogescato",  "smopai",       "froisti",     'f', 'r', 'o',  -2.880999,  48.073549, -48.462111},  // 15
    { 23,  23,  -5, "sfelono",     "tierati",      "probiato",    'i', 'l', 'v',   0.847405, -22.695782,  26.065286},  // 16
    {-18, -49,  27, "oscradino",   "stiarrasso",   "svaulliata",  'l', 'm', 'p',  27.456531,  31.325407, -42.015731},  // 17
    { 40, -39,   8, "iclestita",   "grostazisti",  "ovesmoisti",  'n', 'f', 'b',  39.310044,  15.074226,  23.519419},  // 18
    { 24, -31, -49, "giossire",    "pirvosselli",  "usiemmi",     't', 'b', 'e', -43.929065, -45.976414, -43.083898},  // 19
    {-31,  23,   7, "snienavario", "gheflauscito", "idrioni",     't', 'n', 'e',  -5.449982,   6.863663, -16.675332},  // 20
    {-21, -35,  44, "osfiata",     "svigosa",      "vuale",       'i', 'd', 'g',  11.085735,   3.389017, -34.960645},  // 21
    { 13,  -5, -40, "flunnismo",   "drucina",      "svaile",      'p', 'g', 'u',  13.623635, -43.141729,  21.820447},  // 22
    {-44,   4, -48, "finino",      "svorolo",      "svoina",      'i', 'z', 'o',  38.363391, -33.340789,   1.482913},  // 23
    { 34, -49,   3, "lodrinnosa",  "scibleraponi", "ozoina",      't', 'h', 'i',   9.072652, -49.303956,  46.700439},  // 24
    {-50,  -3,  38, "caenze",      "lucide",       "alienavi",    'c', 'm', 'm',  30.264222,   4.594708, -24.884077},  // 25
    { 18,  19, -29, "sbieprunero", "isciedazzini", "blaina",      'd', 'v', 'v',  29.351015, -39.897791,  18.016496},  // 26
    { 28, -43, -29, "zuando",      "rieccepebbe",  "orautudiore", 'i', 's', 'c',  -5.150340,  26.192801, -45.155501},  // 27
    {-17, -29, -21, "icliososo",   "sfiezelli",    "fefuspriore", 'f', 'i', 'h',  25.644287,   1.943321,  47.219163},  // 28
    {-26, -16,  24, "priotire",    "crauchidoso",  "sgiante",     'q', 'c', 'r', -36.693629,  -6.559299,  -7.984373},  // 29
    {  3, -29, -12, "osvoboso",    "usvonnura",    "siola",       'a', 'f', 'a', -11.812828,   7.423293,  43.833421},  // 30
    { 42,   7, -39, "snuollono",   "nittati",      "osbuola",     'f', 'f', 'o', -15.285223,  22.568237,  30.210428},  // 31
    {-36,  26,  47, "flimpirante", "uscregello",   "blior",       'h', 's', 'e', -20.206212,   4.362228,  -5.398719},  // 32
    { 32,   6,  46, "oferrini",    "brisei",       "gniana",      's', 's', 'o', -23.621456,   1.033743,  35.509909},  // 33
    {-26, -37,  27, "ossa",        "scop",         "emendato",    's', 'd', 'p',  47.533929,  42.051271, -14.772543},  // 34
    {-38,  -8, -13, "ughiessasso", "ubitoso",      "chifurtaini", 'b', 'l', 'z', -20.466298, -20.153821,  31.240620},  // 35
    {-12,  36,  -3, "strertagose", "scrausnemana", "ciespuar",    'l', 'b', 'm',  28.365932, -47.356128,   5.669738},  // 36
    { 24,  -6,  -3, "stranattito", "snannei",      "rafroino",    't', 'i', 'e', -15.829745,  -7.650191,  28.375559},  // 37
    {-46, -13, -40, "sguolura",    "gioni",        "cetidaini",   'v', 'f', 'a',   1.240170, -35.610246,  19.243494},  // 38
    {-37, -50, -28, "clebura",     "strarderale",  "pancasviuto", 'a', 'h', 'g',  46.507193,  49.710360,  45.581327},  // 39
    { 44,  18,  39, "tastale",     "ognuseva",     "duor",        'n', 's', 'l', -31.717734,  -2.893076, -33.164307},  // 40
    { -2, -23,  22, "liapir",      "gnausetero",   "ocafaire",    't', 'f', 'a',  33.717294, -16.261839,  -1.309986},  // 41
    {-41,  42, -17, "pionnurrato", "itoletti",     "crafoir",     't', 'a', 'q',  29.023791,  -2.379828,  35.618877},  // 42
    {-49,  11, -23, "usparruti",   "niesito",      "plesfiavi",   'p', 'e', 'f', -23.093220,  46.830261, -30.736613},  // 43
    { 33,  43,  48, "echettono",   "umiordogati",  "traile",      'a', 'd', 'u', -32.507131,  23.417838, -42.003381},  // 44
    { 19, -35,  43, "aziagracire", "trirmonnieri", "spatrieva",   'a', 'o', 'c',  -6.854600,  28.258300,  23.862597},  // 45
    {-20, -18, -17, "stedizzasse", "sbossore",     "zagroito",    'f', 'p', 'r',   0.572054, -37.677314,  39.843070},  // 46
    { 23,  25, -11, "uscuostisti", "sautile",      "dogreir",     'a', 'o', 'z',  12.648335, -49.037988, -20.663153},  // 47
    { -1,   5,  -4, "smerrolo",    "slomazzetto",  "cleblogoini", 'e', 'c', 'g', -37.589365,  23.340308, -22.629546},  // 48
    {-13, -36, -15, "quorini",     "osuorruscola", "espoboina",   't', 'm', 'd',  27.558000,   3.236188, -25.653550},  // 49
    { 20,  37, -17, "spazzassi",   "drofezzari",   "gnesdancior", 'm', 'z', 'p', -12.675568,  32.648914, -37.610130},  // 50
    { 31, -22,   6, "clecolo",     "bruplossai",   "giose",       'f', 'n', 'f',   6.403862,  40.162695, -17.485728},  // 51
    {  7,  -9,  17, "vegine",      "vosdesvinini", "ceina",       'h', 'u', 'l',  30.493571,  49.466374,  30.351314},  // 52
    { 26,  42, -21, "flaurato",    "missammo",     "ocrafiare",   'm', 'z', 'c', -16.257611, -14.586326,  13.656773},  // 53
    { 32, -29,  -4, "sdazzeito",   "eflumpuzura",  "steismo",     'c', 'u', 't',  33.939761, -45.457076, -29.622866},  // 54
    { 25,  50, -15, "i",           "adonati",      "usufuito",    't', 'd', 's', -41.424348,  47.132232,  20.920251},  // 55
    { 43, -44, -32, "mietravavo",  "fridialuti",   "opuelle",     'l', 'f', 'o',   8.421168,  34.214574,  19.442627},  // 56
    { 30,  -7, -38, "nodola",      "troghenetta",  "sfiare",      'n', 'f', 'l',   9.848006,  32.590494, -20.943522},  // 57
    {-16, -43,  46, "gioni",       "ibattente",    "ifeismo",     's', 's', 'l',  42.305782,   8.040943,  42.661773},  // 58
    { -8,   4,  30, "tausdatava",  "zuodetto",     "smabiuti",    'c', 'i', 'a',  13.450048, -11.289635, -27.570072},  // 59
    {-33, -30, -30, "quognuntoso", "precelli",     "pombircaina", 'l', 'u', 'o', -32.760403,  49.271124, -24.603963},  // 60
    { 12, -12, -19, "sciemette",   "gnutenza",     "trecruose",   'g', 'a', 'd', -25.649575,  24.573010, -41.163309},  // 61
    { 43, -37,  25, "sgiacuti",    "scovoni",      "tuflisbiono", 'b', 'g', 'm',  36.453593,  21.268426, -35.129395},  // 62
    { -6,   8,  18, "asviottito",  "gnespracaste", "fruando",     'b', 'p', 't', -36.033243,  40.756742, -22.476600},  // 63
    { 17,  -3,   2, "smastoscevi", "sfioscunnero", "asfiertaile", 'z', 'v', 'r',   4.905543, -25.605646,  33.939659},  // 64
    { 37,   6,  33, "zastevi",     "fapino",       "iscreito",    'l', 'b', 'c', -32.150660,  -5.631910,  26.601646},  // 65
    { -8,  48,  15, "buvanza",     "smecliorer",   "greine",      'u', 't', 'c',  -5.675362, -12.889993,  16.930350},  // 66
    { 31, -39,  16, "ciasdauto",   "zasciemosi",   "quiggeile",   's', 'n', 'g',  29.306254,  -1.667814,   8.101333},  // 67
    {  0, -10, -38, "spairono",    "svestito",     "estema",      'p', 'c', 'a', -43.798555,  -5.122906,  15.034656},  // 68
    { 40,  38, -23, "troltotendo", "quomaste",     "efuzizzuavo", 'r', 'o', 'm',  -2.596588, -39.206051,  42.550002},  // 69
    {-28,  23, -33, "garroni",     "scintetetto",  "asmieste",    'd', 'm', 'f',  33.994469,  -2.442080,  25.309262},  // 70
    {-21,  45,  12, "scaulvescai", "pliagello",    "pralcaura",   'd', 'u', 'l', -33.362493,  39.841861,  42.001279},  // 71
    { 46,   9,  14, "gnisanza",    "scrannenza",   "sgirreini",   'd', 'm', 'p',  28.582980, -33.569907,  22.363820},  // 72
    { 45,  -3, -42, "glittito",    "ghegguozanza", "scruando",    'u', 'o', 'q',  -7.442902, -32.060045, -45.504742},  // 73
    {-18,   8,  41, "grenuto",     "sdaubrozzore", "ziura",       'i', 'r', 'l',  -5.867144,   8.733085, -37.268796},  // 74
    { -9,  42,   4, "caumuti",     "rarrava",      "idiana",      't', 'g', 'v',   6.289245, -20.840506, -35.240233},  // 75
    { 37, -34,  -9, "alanai",      "zotezza",      "giezziero",   'a', 'l', 'v', -11.764668,  19.904903,  18.887387},  // 76
    {-43,   7,  27, "pozozzetta",  "tracriozine",  "cuando",      'g', 'q', 'f', -41.192415, -22.651891, -45.669714},  // 77
    { 13, -35,  -8, "stonetta",    "ubodando",     "snondeina",   'q', 'i', 'c',  -0.986192,  -1.573434,   5.256257},  // 78
    { 35,   9, -18, "ibridati",    "ziantetti",    "crioni",      'o', 'f', 's',  47.625558,  45.336895, -42.219285},  // 79
    {-24, -22, -17, "nestando",    "fiedapessi",   "straine",     'g', 'z', 'p',  20.406763,  -8.773207,  49.780199},  // 80
    { 13, -20,   1, "nieppabavi",  "calesti",      "riandosceir", 'f', 'g', 'm', -47.429696, -49.271859,  37.457149},  // 81
    {-17,  41,   4, "gniescosi",   "stiattetta",   "sguosair",    't', 'i', 'c',  -7.573757, -14.677183,  33.357271},  // 82
    {-24,  -6, -42, "gruogianare", "miepura",      "usdiltiero",  'o', 'h', 'd', -14.762384,  33.722283, -36.087168},  // 83
    {-14,  11, -42, "blambiezava", "aspazono",     "sduassi",     'n', 'm', 'q',  44.749980, -31.201456, -30.550274},  // 84
    {  0, -31, -24, "itrarari",    "smalore",      "clarvuor",    'h', 'u', 'u', -16.498612,  45.185012, -34.466724},  // 85
    { 45,  50, -46, "icleravo",    "mindissito",   "stieva",      'e', 'v', 'o',  35.531377,   6.252884, -34.379124},  // 86
    {-13,  11,   8, "oleosit",     "bicconate",    "equivalo",    'd', 'd', 'a',  10.490224, -28.295024,  28.132857},  // 87
    { 25, -26,  48, "cempuogino",  "emaucante",    "maccembuola", 'e', 'n', 'n',  41.923483,  11.209066, -43.168456},  // 88
    {-41, -38,  28, "arionnato",   "flauvola",     "sfeismo",     'o', 'r', 'v', -14.038409, -14.028461, -47.184890},  // 89
    { 35,  37,  19, "flipino",     "dastozzette",  "mondeir",     'p', 'd', 'i',   1.959190,   7.917585,  49.098335},  // 90
};

// Rows 181 to 190, after the second run through the first rows.
constexpr Row lastRows[] = {
    {-31,  12,   1, "commentino",  "addomentare",  "vegine",      'n', 'g', 'p',  23.193583,  32.142340,  43.099011},  // 181
    {-35,   5, -10, "siobando",    "zeccustenza",  "epruetto",    'o', 'n', 'a',  12.390117,   9.136565, -40.871764},  // 182
    { 36,  37,  38, "sgaltirale",  "sdiozale",     "aneggiando",  'l', 'r', 't', -19.905911, -15.489488,   6.307397},  // 183
    {-10,  35,   1, "struogore",   "gliassadero",  "spazzassi",   't', 'z', 'i', -26.642894,  14.544937,   5.492748},  // 184
    { 17,  38,  -8, "stistine",    "sdaullore",    "gnolliente",  'a', 'b', 'v', -29.443704, -48.886455,  10.802472},  // 185
    {-14,   0,  -8, "ugiavasse",   "stosproponi",  "adrettiose",  'r', 'r', 'g', -24.802273,  -2.406734,  37.624432},  // 186
    { 19,   5,  -6, "svololo",     "ustirmozando", "frembaini",   'z', 'e', 'p',  22.816416, -35.281533,  46.132183},  // 187
    { 47,  32, -24, "gagapata",    "sluollina",    "sliemmi",     't', 'q', 'n', -35.567972, -25.335131,  43.039445},  // 188
    { 32, -33,  20, "truovuonate", "bascozullino", "asvocobeini", 'z', 'g', 'i', -12.050933,  -8.515961, -15.791160},  // 189
    {-27,  10, -48, "tavasando",   "fetilizzi",    "bibbia",      'd', 'f', 's', -32.206518, -45.138124, -23.732598},  // 190
};
// clang-format on

Tester::TestRecord toRecord(const Row& row) {
    // Spreads the row over the constructor's twelve arguments by position. Each group of three
    // shares a type, so two arguments swapped within a group would still compile and change the
    // data: with int0 and int1 exchanged, row 1 would make an album of price 31 and kind 1 instead
    // of 32 and 2.
    return Tester::TestRecord(row.int0, row.int1, row.int2, row.string0, row.string1, row.string2,
                              row.char0, row.char1, row.char2, row.double0, row.double1,
                              row.double2);
}

}  // namespace

// Fills the two lists in step, first all the test records and then one album for each, so that
// dataset[i] is the album of records[i]. The count is 2 * 90 + 10 = 190. Both lists must be empty
// at the call, because nothing is cleared here: a second call would add 190 records, then go over
// all 380 and leave 570 albums.
void Tester::init() {
    // The whole run is repeated, not row after row, so the two copies of a row are 90 places
    // apart: row 1 is at indexes 0 and 90, row 90 at 89 and 179. A query that counts or adds up
    // albums meets each of these rows twice.
    for (int pass = 0; pass < 2; ++pass) {
        // A row added to or taken from firstRows changes the data set by two records and moves the
        // last rows by two places, so the row numbers beside the tables and the total of 190 would
        // have to change with it.
        for (const auto& row : firstRows) records.push_back(toRecord(row));
    }
    // These ten come in once, at indexes 180 to 189: row 181 is records[180]. They have to follow
    // both passes for the row numbers beside them to hold.
    for (const auto& row : lastRows) records.push_back(toRecord(row));
    // Going over the finished records in index order keeps the two lists aligned. The bound is
    // records.size() and not a fixed 190, so the albums follow the tables when these change.
    for (std::size_t i = 0; i < records.size(); ++i) {
        // In row 1, -32, "tubante" and "otoliamo" become an album of "e", "o", price 32, kind 2
        // and "o" again; in row 55, 25, "i" and "adonati" become "i", "i", price 25, kind 1 and
        // "i". As words shrink to one letter, different rows can share an author: rows 1 and 2
        // both have "o".
        dataset.push_back(createRecordType(records[i]));
    }
}
