#pragma once
// The records list "-=- Dossiers mémorisés -=-": the stored cases with their dates, chosen
// by letters and arrows, deleted with Shift-Del.

#include "records/screens/record_calls.h"  // ChooseDossier, ChooseMmhRecord
#include "records/screens/record_list_window.h"

namespace lisdor {

class TDossierListView : public TRecordListView {
 public:
  using TRecordListView::TRecordListView;
};

class TDossierListWindow : public TRecordListWindow {
 public:
  TDossierListWindow();
};

}  // namespace lisdor
