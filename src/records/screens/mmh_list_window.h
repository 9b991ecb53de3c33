#pragma once
// The remedies list "-=- Les remèdes connus -=-": the profiles of the materia medica, chosen
// by letters and arrows; nothing is ever deleted or written.

#include "records/screens/record_calls.h"  // ChooseDossier, ChooseMmhRecord
#include "records/screens/record_list_window.h"

namespace lisdor {

class TMmhListView : public TRecordListView {
 public:
  using TRecordListView::TRecordListView;
};

class TMmhListWindow : public TRecordListWindow {
 public:
  TMmhListWindow();
};

}  // namespace lisdor
