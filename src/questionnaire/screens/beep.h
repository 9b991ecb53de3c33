#pragma once
// The sound of a refused key on the questionnaire and index screens.

namespace lisdor {

// The tone of a refused key: the terminal's bell.
void Beep();

}  // namespace lisdor
