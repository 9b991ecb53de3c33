#pragma once
// The program's command numbers and help contexts, with the framework's commands.

#include <cstdint>

#include "tv/commands.h"

namespace lisdor {

// Commands (the framework's cmQuit 1, cmNext 7, cmPrev 8, cmOK 10, cmCancel 11, cmYes 12,
// cmNo 13 and cmSelectWindowNum 55 come from tv/commands.h).
inline constexpr uint16_t cmBegin = 101;
inline constexpr uint16_t cmLineDown = 103;
inline constexpr uint16_t cmLineUp = 104;
inline constexpr uint16_t cmPageDown = 105;
inline constexpr uint16_t cmPageUp = 106;
inline constexpr uint16_t cmPrint = 107;
inline constexpr uint16_t cmDossiers = 108;
inline constexpr uint16_t cmMmh = 109;
inline constexpr uint16_t cmDeleteRecord = 110;
// The differential of the probable remedies (D), and the end of the result screens on a
// symptom chosen there, held in the navigation's pendingSymptom.
inline constexpr uint16_t cmDifferential = 121;
inline constexpr uint16_t cmShowSymptom = 122;
// The search of a symptom by a word (F4), the review of the whole case (F5), a remedy's
// picture in words (M, or F4 on the known remedies), and on the probable remedies marking a
// remedy for the differential (Space).
inline constexpr uint16_t cmSearch = 123;
inline constexpr uint16_t cmReview = 124;
inline constexpr uint16_t cmRemedyPicture = 125;
inline constexpr uint16_t cmMarkRemedy = 126;
// The follow-up of the patients: a consultation stored from the probable remedies (P), a
// patient's consultations from the records list (Alt-S).
inline constexpr uint16_t cmPrescribe = 131;
inline constexpr uint16_t cmFollowUp = 132;

// Help contexts, set on the application; they select the status-line keys and hint.
inline constexpr uint16_t hcStartup = 1001;
inline constexpr uint16_t hcLoading = 1002;
inline constexpr uint16_t hcWelcome = 1003;
inline constexpr uint16_t hcPrintBusy = 1010;
inline constexpr uint16_t hcPatientName = 2001;
inline constexpr uint16_t hcPatientNameTyped = 2002;
inline constexpr uint16_t hcCaseStep1 = 2201;
inline constexpr uint16_t hcCaseStep2 = 2202;
inline constexpr uint16_t hcCaseStep3 = 2203;
inline constexpr uint16_t hcCaseStep4 = 2204;
inline constexpr uint16_t hcCaseStep5 = 2205;
inline constexpr uint16_t hcRemedies = 2206;
inline constexpr uint16_t hcPrintPrompt = 2207;
inline constexpr uint16_t hcComputing = 2208;
inline constexpr uint16_t hcPrinterWait = 2209;
inline constexpr uint16_t hcPrinting = 2210;
inline constexpr uint16_t hcDifferential = 2221;
inline constexpr uint16_t hcSearch = 2222;
inline constexpr uint16_t hcReview = 2223;
inline constexpr uint16_t hcRemedyPicture = 2224;
inline constexpr uint16_t hcRecordChoice = 3001;
inline constexpr uint16_t hcRecordsEmpty = 4001;
inline constexpr uint16_t hcRecords = 4002;
inline constexpr uint16_t hcFileUpdate = 4003;
inline constexpr uint16_t hcMateriaMedica = 4012;
inline constexpr uint16_t hcNameEmpty = 4101;
inline constexpr uint16_t hcNameTyped = 4102;
inline constexpr uint16_t hcConfirm = 4103;
// A yes/no question whose "Oui" loses data: Enter answers "Non".
inline constexpr uint16_t hcConfirmNo = 4104;
// The follow-up windows: the consultation dialog, a patient's consultations, the patients
// followed, one consultation whole, the changes between two.
inline constexpr uint16_t hcConsultation = 2231;
inline constexpr uint16_t hcFollowUp = 4201;
inline constexpr uint16_t hcFollowedPatients = 4202;
inline constexpr uint16_t hcConsultationPage = 4203;
inline constexpr uint16_t hcChangesPage = 4204;

}  // namespace lisdor
