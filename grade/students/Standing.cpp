/*
 * Gives each hand-in of a list its verdict, at the same index. The constructor works out an owner
 * key for the hand-ins that have one and notes lateness. decide() then finds each owner's latest
 * eligible hand-in and lets it supersede the earlier ones, tries to tie unsigned hand-ins to a
 * single later signer, and last marks the ownerless ones that are still current and look alike.
 * The steps share standings, owners and standingOf, and each builds on what the ones before it
 * wrote there.
 */
#include "Standing.h"

#include "Folding.h"
#include "HandInName.h"

#include <map>
#include <set>

namespace {

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\v\f") == std::string::npos;
}

// Names nobody: no signature, or the example copied from the README.
bool signsNobody(const HandIn& handIn) {
    return isBlank(handIn.signature) || isReadmeExample(handIn.signature);
}

// Whose the hand-in is, as a key; nothing when it is nobody's.
std::optional<std::string> ownerOf(const HandIn& handIn, const StandingRules& rules) {
    if (!handIn.signatureRead) return std::nullopt;
    // With a roster only the match counts: a hand-in matched to no student has no owner, even when
    // it is signed.
    if (rules.roster) {
        if (!handIn.student) return std::nullopt;
        return "student " + std::to_string(*handIn.student);
    }
    if (signsNobody(handIn)) return std::nullopt;
    // The zero character keeps the two parts apart: without it "ab" with "c" and "a" with "bc"
    // would make one key.
    return handInBaseName(handIn.archive) + '\0' + handIn.signature;
}

bool isLate(const HandIn& handIn, const StandingRules& rules) {
    return rules.deadline && handIn.time && *handIn.time > *rules.deadline;
}

// A hand-in of unknown time cannot be put in order, so it never stands.
bool mayStand(const HandIn& handIn, const StandingRules& rules) {
    return handIn.time && handIn.nameMatchesContent && (rules.acceptLate || !isLate(handIn, rules));
}

class Decision {
  public:
    Decision(const std::vector<HandIn>& given, const StandingRules& rulesGiven)
        : handIns(given), rules(rulesGiven), standings(given.size()) {
        for (std::size_t i = 0; i < handIns.size(); ++i) {
            if (std::optional<std::string> owner = ownerOf(handIns[i], rules)) {
                owners[i] = *owner;
                handInsOf[*owner].push_back(i);
            }
            if (isLate(handIns[i], rules)) {
                standings[i].late = *handIns[i].time - *rules.deadline;
                standings[i].lateRefused = !rules.acceptLate;
            }
        }
    }

    // The order matters: supersedeUnsigned reads the standingOf that supersedeWithin fills, and
    // the last step pairs only what both have left current.
    std::vector<Standing> decide() {
        for (const auto& [owner, members] : handInsOf) supersedeWithin(owner, members);
        for (std::size_t i = 0; i < handIns.size(); ++i) supersedeUnsigned(i);
        markPossiblyTwoStudents();
        return standings;
    }

  private:
    void supersedeWithin(const std::string& owner, const std::vector<std::size_t>& members) {
        std::optional<std::size_t> latest;
        for (std::size_t i : members) {
            if (!mayStand(handIns[i], rules)) continue;
            // On equal times the one given first is kept.
            if (!latest || *handIns[i].time > *handIns[*latest].time) latest = i;
        }
        if (!latest) return;
        standingOf[owner] = *latest;
        for (std::size_t i : members) {
            // Strictly earlier only: a hand-in that arrived at the same moment stays current, and
            // so does a later one that may not stand, unless it was refused as late.
            if (handIns[i].time && *handIns[i].time < *handIns[*latest].time) {
                standings[i].supersededBy = handIns[*latest].archive;
            }
        }
    }

    // The README promises an examinee who handed in unsigned that the next
    // hand-in with a signature stands for them: it does when only one student
    // signed under that name afterwards, and had not signed under it before.
    // A student who signed before it has another's unsigned hand-in beside
    // theirs, as when two chose one name and one of them mistyped.
    void supersedeUnsigned(std::size_t i) {
        const HandIn& handIn = handIns[i];
        if (owners.count(i) || !handIn.signatureRead || !signsNobody(handIn) || !handIn.time ||
            !standings[i].current()) {
            return;
        }
        std::string base = handInBaseName(handIn.archive);
        std::set<std::string> laterSigners, earlierSigners;
        for (const auto& [other, owner] : owners) {
            const HandIn& signed_ = handIns[other];
            // A signer at the very same time counts as an earlier one, which rules that signer
            // out.
            if (!signed_.time || handInBaseName(signed_.archive) != base) continue;
            (*signed_.time > *handIn.time ? laterSigners : earlierSigners).insert(owner);
        }
        if (laterSigners.size() != 1 || earlierSigners.count(*laterSigners.begin())) return;
        auto standing = standingOf.find(*laterSigners.begin());
        if (standing == standingOf.end()) return;
        const HandIn& stands = handIns[standing->second];
        // With a roster, a student's standing hand-in may carry another base name than the one
        // signed here, or be older than the unsigned one.
        if (handInBaseName(stands.archive) != base || *stands.time <= *handIn.time) return;
        standings[i].supersededBy = stands.archive;
        standings[i].supersededUnsigned = true;
    }

    void markPossiblyTwoStudents() {
        std::map<std::string, std::vector<std::size_t>> alike;
        for (std::size_t i = 0; i < handIns.size(); ++i) {
            if (owners.count(i) || !handIns[i].signatureRead || !standings[i].current()) continue;
            // All blank signatures become one, so that a tab and an empty line are alike.
            std::string signature = isBlank(handIns[i].signature) ? "" : handIns[i].signature;
            alike[handInBaseName(handIns[i].archive) + '\0' + signature].push_back(i);
        }
        for (const auto& [key, members] : alike) {
            if (members.size() < 2) continue;
            for (std::size_t i : members) {
                for (std::size_t other : members) {
                    if (other != i) {
                        standings[i].possiblyTwoStudentsWith.push_back(handIns[other].archive);
                    }
                }
            }
        }
    }

    const std::vector<HandIn>& handIns;
    const StandingRules& rules;
    std::vector<Standing> standings;
    std::map<std::size_t, std::string> owners;
    std::map<std::string, std::vector<std::size_t>> handInsOf;
    // Each owner's standing hand-in, where one stands.
    std::map<std::string, std::size_t> standingOf;
};

}  // namespace

bool isReadmeExample(const std::string& signature) {
    // The words must match in number and order: with "Rossi" first it is not the example.
    static const std::vector<std::string> example{"mario", "rossi", "123456"};
    return foldedWords(signature) == example;
}

std::vector<Standing> decideStanding(const std::vector<HandIn>& handIns,
                                     const StandingRules& rules) {
    return Decision(handIns, rules).decide();
}
