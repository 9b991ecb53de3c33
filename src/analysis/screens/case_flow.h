#pragma once
// The road of a case: the profile screen, then the questionnaire, from which the summary and
// the probable remedies are reached.

namespace lisdor {

// Resumes the working case when there is one, then runs the profile screen and the
// questionnaire until the user quits or leaves the profile screen. Returns cmQuit or
// cmCancel with the help context restored.
int RunCase();

}  // namespace lisdor
