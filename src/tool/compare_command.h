#pragma once
// The text and JSON forms of a comparison, as lisdor-tool compare prints them.

#include <cstdio>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/case_text.h"
#include "analysis/compare_case.h"
#include "questionnaire/case_state.h"
#include "tool/json.h"

namespace lisdor::tool {

// The answers written as 278 characters, '-' or a digit, symptom 1 first; nothing when the
// text is not of that form.
std::optional<ProfileText> ParseAnswers(std::string_view text);
// Why text is not an answer string, in French (the first wrong character with its
// position, else the wrong length); empty when it is one.
std::string AnswersFault(std::string_view text);

// The case text as UTF-8 lines without trailing blanks, one per line.
std::string CaseTextLines(const CaseText& text);

// The name of a remedy as UTF-8, without its trailing blanks.
std::string RemedyNameText(int remedy, const RemedyName& nameOf);

// The two parts of one match in the JSON: {"remedy": n, "name": "..." fixed by the remedy,
// then , "z": z, "chance": p} fixed by the score.
std::string MatchRemedyJson(int remedy, const RemedyName& nameOf);
std::string MatchScoreJson(int z, double chance);

// {"described": K, "matches": [{"remedy": n, "name": "...", "z": z, "chance": p}, ...]}
std::string SummaryJson(const CaseSummary& summary, const RemedyName& nameOf);

// Fills the case text for the answers as the summary does; the data must be loaded.
CaseSummary CompareAnswers(const ProfileText& answers, CaseText& text);

// One answer string a line in, one JSON object a line out (an error object for a line that
// is not an answer string). 0, or 2 when some line was refused.
// With explain, each object holds the explanation of its case as "explain".
int CompareBatch(std::istream& in, std::FILE* out, bool explain = false);

}  // namespace lisdor::tool
