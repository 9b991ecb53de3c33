/*
 * Checks the record list's movements, letter jumps, deletion and row text without a screen. List
 * builds a state with a given number of records and starts the list on it; the tests then set or
 * read listTop, the first row shown, and listCurrent, the highlighted record, both counted from 1.
 */
#include "records/record_list.h"

#include <gtest/gtest.h>

#include <memory>

#include "records_fixture.h"

namespace lisdor {
namespace {

RecordsState List(int count) {
  std::vector<test::FixtureRecord> records;
  for (int n = 1; n <= count; ++n) {
    char name[16];
    // Ten records share each letter: n = 10 gives A010, n = 11 gives B011.
    std::snprintf(name, sizeof name, "%c%03d", 'A' + (n - 1) / 10, n);
    records.emplace_back(name, test::Stamp(1991, 3, 5, 9, 7));
  }
  RecordsState f;
  f.image = std::make_unique<DossierImage>(test::MakeImage(records));
  f.recordsAvailable = true;
  RebuildLetterIndex(f);
  ListStart(f);
  return f;
}

// ListLineUp takes no row count; this wrapper gives it the signature the table of moves needs.
void LineUp(RecordsState& f, int) {
  ListLineUp(f);
}

struct Move {
  int count, rows, top, current;
  void (*move)(RecordsState&, int);
  int wantTop, wantCurrent;
};

TEST(RecordList, MovesKeepTheHighlightOnTheRowsShown) {
  // A page down moves the top by one row less than a page, but no further than the last full page,
  // and puts the highlight ten below it. With 60 records and 22 rows the top goes from 1 to 22 and
  // the highlight to 32; with 30 records the top stops at 30 - 22 + 1 = 9, the highlight at 19. A
  // list shorter than the screen does not move.
  const Move moves[] = {
      {30, 22, 1, 1, ListPageDown, 9, 19},  {10, 22, 1, 1, ListPageDown, 1, 1},
      {60, 22, 1, 1, ListPageDown, 22, 32}, {60, 22, 22, 32, ListPageUp, 1, 1},
      {30, 22, 1, 22, ListLineDown, 2, 23}, {30, 22, 9, 30, ListLineDown, 9, 30},
      {30, 22, 5, 5, LineUp, 4, 4},         {30, 22, 1, 1, LineUp, 1, 1},
      // 21 rows, as on a screen of 24 lines.
      {30, 21, 1, 1, ListPageDown, 10, 20}, {30, 21, 1, 21, ListLineDown, 2, 22},
      {60, 21, 21, 30, ListPageUp, 1, 1},
  };
  for (const Move& m : moves) {
    RecordsState f = List(m.count);
    f.listTop = static_cast<int16_t>(m.top);
    f.listCurrent = static_cast<int16_t>(m.current);
    m.move(f, m.rows);
    const std::string where = std::to_string(m.count) + " " + std::to_string(m.rows) + " " +
                              std::to_string(m.top) + " " + std::to_string(m.current);
    EXPECT_EQ(f.listTop, m.wantTop) << where;
    EXPECT_EQ(f.listCurrent, m.wantCurrent) << where;
  }
}

TEST(RecordList, LetterJumpsToItsFirstRecordOrTheLast) {
  RecordsState f = List(30);  // A001..A010, B011..B020, C021..C030
  ListJumpToLetter(f, 'b');
  EXPECT_EQ(f.listCurrent, 11);
  EXPECT_EQ(f.listTop, 11);
  ListJumpToLetter(f, 'M');
  // No name begins with M, so the highlight goes to the last record.
  EXPECT_EQ(f.listCurrent, 30);
}

TEST(RecordList, DeletingKeepsThePositionWithinTheList) {
  RecordsState f = List(3);
  f.listCurrent = 3;
  ListDeleteCurrent(f);
  EXPECT_EQ(f.Count(), 2);
  EXPECT_EQ(f.listCurrent, 2);
  ListDeleteCurrent(f);
  ListDeleteCurrent(f);
  EXPECT_EQ(f.Count(), 0);
  // An emptied list still has its positions at 1, not 0, which is the working slot.
  EXPECT_EQ(f.listCurrent, 1);
  EXPECT_EQ(f.listTop, 1);
}

TEST(RecordList, RowTextAndChosenRecord) {
  RecordsState f = List(1);
  EXPECT_EQ(ListRowText(f, 1), "A001................  5/03/91  9:07 ");
  f.image->SetFirstNameChar(1, '.');
  PatientName name;
  CaseProfile answers;
  ChosenRecord(f, name, answers);
  // A leading dot would read as padding, so the chosen name gets a dash in its place.
  EXPECT_EQ(std::string(name.begin(), name.end()), "-001................");
}

}  // namespace
}  // namespace lisdor
