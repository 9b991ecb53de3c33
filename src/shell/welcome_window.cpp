/*
 * Shows a fixed text in a window without shadow. AboutText holds the lines in UTF-8; the first
 * Draw converts them to CP850 and later draws reuse that copy. The window inserts one text view
 * over its whole extent, and both grow at the right and bottom, so Draw works from the current
 * size and not from the number of lines.
 */
#include "shell/welcome_window.h"

#include "platform/cp850.h"

namespace lisdor {

const std::array<std::string_view, 23>& AboutText() {
  // Static because callers receive a reference. The count of 23 also stands in the header and in
  // Draw, whose last row with text is 22.
  static const std::array<std::string_view, 23> lines = {
      "LE NOM DU LOGICIEL.",
      "   - LISDOR se lit \"lis d'or\" : le lis, fleur de la clarté, et l'or, le métal",
      "     qui ne s'altère pas. L'outil veut rendre clair et durable le portrait d'un",
      "     patient, pour que le remède se dégage de l'ensemble de ce qu'il vit.",
      "   - Ses lettres disent aussi la démarche de l'outil : LIre le patient, Saisir",
      "     ses symptômes, les DOser de 0 à 9, puis Rapprocher ce portrait des remèdes",
      "     de la matière médicale pour retenir celui qui lui ressemble le plus.",
      "     ",
      " ",
      "LE BUT ET L'UTILITÉ DE L'OUTIL.",
      "   - Le but du logiciel est de faciliter la tâche à ceux qui veulent pratiquer",
      "     l'homéopathie selon l'approche UNICISTE, c'est à dire prendre en compte",
      "     l'ETAT ENTIER du patient pour lui trouver un remède (si possible) unique.",
      "   - En effet, cette approche, qui est la plus satisfaisante pour l'esprit, est",
      "     aussi la plus exigeante et la plus difficile sans outil.",
      "   - Bien entendu, l'outil peut bénéficier aussi à d'autres approches.",
      " ",
      "STATUT DU PRODUIT.",
      "   - Lisdor est un logiciel libre : droits (c) les auteurs de Lisdor, diffusé",
      "     sous une licence libre qui permet de le copier, l'étudier et l'améliorer.",
      "   ",
      "     ",
      "     ",
  };
  return lines;
}

TWelcomeText::TWelcomeText(const TRect& bounds) : TView(bounds) {
  growMode = gfGrowHiX | gfGrowHiY;
}

void TWelcomeText::Draw() {
  // A function static, filled once on the first call.
  static const std::array<std::string, 23> cp850 = [] {
    std::array<std::string, 23> a;
    for (size_t i = 0; i < a.size(); ++i) a[i] = Utf8ToCp850(AboutText()[i]);
    return a;
  }();
  const uint8_t color = GetColor(1);
  TDrawBuffer b(size.x);
  for (int i = 0; i < size.y; ++i) {
    // The same buffer serves every row, so without the blanks the end of a longer line would show
    // after a shorter one.
    b.MoveChar(0, ' ', color, size.x);
    // Rows from 23 on stay blank; the test also keeps the index inside the array when the view is
    // taller than the text.
    if (i <= 22) b.MoveStr(0, cp850[static_cast<size_t>(i)], color);
    WriteLine(0, i, size.x, 1, b);
  }
}

TWelcomeWindow::TWelcomeWindow(const TRect& bounds) : TWindow(bounds, std::string(), 0) {
  flags = 0;
  state = static_cast<uint16_t>(state & ~sfShadow);
  growMode = gfGrowHiX | gfGrowHiY;
  // The extent is in the window's own coordinates and covers it entirely, border cells included.
  text = new TWelcomeText(GetExtent());
  Insert(text);
}

}  // namespace lisdor
