#pragma once
// The help context of one question: set (with the title and the status line brought to it)
// for the time the question is asked, the previous one put back afterwards.

#include <cstdint>

#include "shell/expert_app.h"
#include "shell/expert_status_line.h"

namespace lisdor {

class QuestionContext {
 public:
  explicit QuestionContext(uint16_t context) : saved_(App().HelpCtx()) {
    App().SetHelpCtx(context);
    App().SetTitle(context);
    if (App().StatusLine()) App().StatusLine()->Update(context);
  }
  ~QuestionContext() { App().SetHelpCtx(saved_); }
  QuestionContext(const QuestionContext&) = delete;
  QuestionContext& operator=(const QuestionContext&) = delete;

 private:
  uint16_t saved_;
};

}  // namespace lisdor
