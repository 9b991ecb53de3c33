#include "records/record_messages.h"

#include <cstdio>

#include "platform/cp850.h"

namespace lisdor {

namespace {

constexpr char kCentre = '\x03';
constexpr char kNewLine = '\x0D';

std::string Centred(std::string_view cp850) {
  return std::string(1, kCentre) + std::string(cp850);
}

}  // namespace

std::string ReasonFileProtected(std::string_view fileName) {
  return Utf8ToCp850("Le fichier ") + std::string(fileName) +
         Utf8ToCp850(" est protégé en écriture.");
}

std::string ReasonDiskProtected() {
  return Utf8ToCp850("La disquette est protégée en écriture.");
}

std::string ReasonDiskFull() {
  return Utf8ToCp850("Le disque est trop plein.");
}

RecordMessage CannotManageMessage(std::string_view reason, std::string_view fileName) {
  std::string text = Centred(reason);
  text += kNewLine;
  text += Centred(Utf8ToCp850("Impossible de gérer le fichier"));
  text += kNewLine;
  text += Centred("des dossiers (" + std::string(fileName) + ") ");
  return {text, kAttentionOkBox};
}

RecordMessage InternalErrorMessage() {
  return {"Fichier \"Dossiers\" :" + std::string(1, kNewLine) + Centred("Erreur interne."),
          kErrorEscBox};
}

RecordMessage UnknownOriginMessage() {
  return {"Fichier Dossiers.Lsr :" + std::string(1, kNewLine) + Centred("origine inconnue."),
          kErrorEscBox};
}

RecordMessage MmhUnknownOriginMessage() {
  return {"Fichier  \"MMH.LSR\"  :" + std::string(1, kNewLine) + Centred("origine inconnue."),
          kErrorEscBox};
}

RecordMessage FileErrorMessage(int code, std::string_view fileName) {
  char number[16];
  std::snprintf(number, sizeof number, "%3d", code);
  std::string text = Centred("Erreur No" + std::string(number));
  text += kNewLine;
  text += Centred("sur le fichier \"" + std::string(fileName) + "\"");
  return {text, kErrorEscBox};
}

}  // namespace lisdor
