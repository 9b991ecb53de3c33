#pragma once
// What each questionnaire line is worth to the data: the evaluation run again without it
// (the line dropped from every remedy and the projection rebuilt), the remedies whose own,
// keynote and perturbed results change, and how many remedies grade the line and how strongly.
// The lines that lose least are the ones to give up when a new symptom needs room.

#include <cstdint>
#include <string>
#include <vector>

#include "tool/data/evaluate.h"

namespace lisdor::data {

struct LineMeasure {
  int line = 0;
  int lost = 0;     // remedies with some result worse without the line
  int changed = 0;  // remedies with some result different, better or worse
  int selfLost = 0, keynoteLost = 0, perturbedLost = 0;
  // Score steps by which the remedies' own and keynote cases fall closer to (or further
  // behind) the best other remedy, summed where they fall: the loss short of a lost result.
  int marginLost = 0;
  int graded = 0;     // remedies answering the line, 0 included
  int strong = 0;     // of them, grades of 7 to 9
  int gradeSum = 0;   // the sum of their grades
  bool rule = false;  // an answer rule names the line
};

// One measure a line of 1..278, from the remedies' profiles (after the rules, as stored).
LineMeasure MeasureLine(const EvaluationData& data, int line, uint64_t seed);

// Every line, those that lose least first: rule lines last, then by lost, changed, margin
// lost and grade sum; the line number breaks ties.
std::vector<LineMeasure> MeasureLines(const EvaluationData& data, uint64_t seed);

// The words of each symptom of dir's questionnaire file (UTF-8, element s - 1 for symptom s),
// as the program reads it; empty when the file is missing or has an anomaly.
std::vector<std::string> SymptomWordings(const std::string& dir);

// The table printed by evaluate --lines, with each line's wording from the questionnaire file
// of dir (code page 850 read, UTF-8 written); `rows` lines at most.
std::string LineMeasureTable(const std::vector<LineMeasure>& measures, const std::string& dir,
                             size_t rows);

}  // namespace lisdor::data
