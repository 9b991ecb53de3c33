#pragma once
// Palettes: a view's colour n is entry n of its palette, an index into its owner's palette,
// and so on down to the application palette, whose entries are DOS attribute bytes (low
// nibble foreground, high nibble background). A view without a palette passes indexes on
// unchanged.
//
// The application palette has 63 entries:
//   1        desktop background
//   2..7     status and title line: normal, disabled, shortcut, selected, selected
//            disabled, selected shortcut
//   8..15    blue window   } each: 1 frame passive, 2 frame active, 3 frame icon,
//   16..23   cyan window   }       4 scroll bar page, 5 scroll bar controls, 6 scroller
//   24..31   grey window   }       normal text, 7 scroller selected text, 8 reserved
//   32..63   grey dialog: 1 frame passive, 2 frame active, 3 frame icon, 4 scroll bar page,
//            5 scroll bar controls, 6 static text, 7 label normal, 8 label selected,
//            9 label shortcut, 10 button normal, 11 button default, 12 button selected,
//            13 button disabled, 14 button shortcut, 15 button shadow, 16..18 cluster,
//            19 input line normal, 20 input line selected, 21 input line arrows,
//            22..32 history, list and information panes
// A view in a window or dialog draws its normal text with colour 1 and its highlight with
// colour 4 (in a blue window: entries 8 and 11 of the application palette).

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace lisdor {

class TPalette {
 public:
  TPalette(std::initializer_list<uint8_t> entries) : entries_(entries) {}
  TPalette(const uint8_t* entries, size_t count) : entries_(entries, entries + count) {}
  size_t Size() const { return entries_.size(); }
  // Entry index, counted from 1.
  uint8_t operator[](int index) const { return entries_[static_cast<size_t>(index - 1)]; }

 private:
  std::vector<uint8_t> entries_;
};

// The attribute shown for a colour index that a palette cannot map (blinking white on red).
inline constexpr uint8_t kErrorAttr = 0xCF;

// Window palettes into the application palette.
const TPalette& BlueWindowPalette();  // 8..15
const TPalette& CyanWindowPalette();  // 16..23
const TPalette& GreyWindowPalette();  // 24..31
const TPalette& DialogPalette();      // 32..63 (grey dialog)

// Palettes of the framework's views into their window's or dialog's palette.
const TPalette& FramePalette();       // 1 1 2 2 3: passive frame, passive title, active
                                      // frame, active title, icons
const TPalette& StatusLinePalette();  // 2..7 of the application palette
const TPalette& BackgroundPalette();  // 1
const TPalette& StaticTextPalette();  // 6
const TPalette& LabelPalette();       // 7 8 9 9
const TPalette& ButtonPalette();      // 10 11 12 13 14 14 14 15
const TPalette& InputLinePalette();   // 19 19 20 21

}  // namespace lisdor
