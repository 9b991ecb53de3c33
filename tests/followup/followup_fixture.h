#pragma once
// Patients and consultations for the follow-up tests.

#include <string>
#include <string_view>

#include "followup/consultation.h"

namespace lisdor::test {

// A patient of that key (whole name as given, CP850).
FollowedPatient Patient(std::string_view key, std::string_view wholeName = "",
                        std::string_view birthDate = "");
// A consultation at that time with a few answers, three shown remedies, a remedy given and
// two lines of notes.
Consultation MakeConsultation(std::string_view key, std::string_view takenAt, uint8_t grade = 3);

}  // namespace lisdor::test
