#pragma once
// The base of everything on the screen: a rectangle in its owner, state and option flags,
// a palette, drawing into the screen buffer through its owners (clipped, and hidden where
// views in front of it cover it), and event handling.

#include <cstdint>
#include <string_view>

#include "tv/draw_buffer.h"
#include "tv/events.h"
#include "tv/geometry.h"
#include "tv/palette.h"

namespace lisdor {

class TGroup;

// State flags.
inline constexpr uint16_t sfVisible = 0x0001;
inline constexpr uint16_t sfCursorVis = 0x0002;
inline constexpr uint16_t sfCursorIns = 0x0004;
inline constexpr uint16_t sfShadow = 0x0008;
inline constexpr uint16_t sfActive = 0x0010;
inline constexpr uint16_t sfSelected = 0x0020;
inline constexpr uint16_t sfFocused = 0x0040;
inline constexpr uint16_t sfDisabled = 0x0100;
inline constexpr uint16_t sfModal = 0x0200;
inline constexpr uint16_t sfDefault = 0x0400;
inline constexpr uint16_t sfExposed = 0x0800;

// Option flags.
inline constexpr uint16_t ofSelectable = 0x0001;
inline constexpr uint16_t ofTopSelect = 0x0002;
inline constexpr uint16_t ofPreProcess = 0x0010;
inline constexpr uint16_t ofPostProcess = 0x0020;
inline constexpr uint16_t ofCenterX = 0x0100;
inline constexpr uint16_t ofCenterY = 0x0200;
inline constexpr uint16_t ofCentered = ofCenterX | ofCenterY;

// Grow modes: which edges follow the owner's bottom-right corner when it changes size.
inline constexpr uint8_t gfGrowLoX = 0x01;
inline constexpr uint8_t gfGrowLoY = 0x02;
inline constexpr uint8_t gfGrowHiX = 0x04;
inline constexpr uint8_t gfGrowHiY = 0x08;
inline constexpr uint8_t gfGrowAll = 0x0F;

class TView {
 public:
  explicit TView(const TRect& bounds);
  // Leaves its owner first.
  virtual ~TView();
  TView(const TView&) = delete;
  TView& operator=(const TView&) = delete;

  // Draws the whole view; the base fills it with blanks in colour 1.
  virtual void Draw();
  // Handles an event; the base does nothing.
  virtual void HandleEvent(TEvent& event);
  // The view's palette, or nullptr to use its owner's as it stands.
  virtual const TPalette* GetPalette() const { return nullptr; }
  // Runs the view modally; the base returns cmCancel.
  virtual uint16_t Execute();
  // Ends the modal run of the innermost modal view that holds this one.
  virtual void EndModal(uint16_t command);
  // Gets the next event from the owner chain (the application reads the keyboard).
  virtual void GetEvent(TEvent& event);
  // Puts an event back through the owner chain (the application holds one pending event).
  virtual void PutEvent(const TEvent& event);
  virtual void SetState(uint16_t flag, bool enable);
  // Takes new bounds and redraws.
  virtual void ChangeBounds(const TRect& bounds);
  // Adjusts the bounds after the owner's size changed by delta, as growMode says.
  virtual void CalcBounds(TRect& bounds, TPoint delta) const;
  // The view's data record (input lines: their text).
  virtual size_t DataSize() const { return 0; }
  virtual void GetData(void* rec) const;
  virtual void SetData(const void* rec);

  // The attribute of colour index through the palette chain down to the application.
  uint8_t GetColor(uint8_t index) const;

  // Draws the view if it can be seen.
  void DrawView();
  // True when the view and all its owners are visible and the outermost owner has a screen.
  bool Exposed() const;
  // Writing into the screen (coordinates relative to the view, clipped to it and its owners).
  void WriteBuf(int x, int y, int w, int h, const TCell* cells);
  void WriteLine(int x, int y, int w, int h, const TDrawBuffer& buffer);
  void WriteChar(int x, int y, uint8_t ch, uint8_t colorIndex, int count);

  TRect GetBounds() const;
  TRect GetExtent() const;  // (0, 0) to size
  // Screen coordinates of a point of the view.
  TPoint MakeGlobal(TPoint p) const;

  bool GetState(uint16_t flag) const { return (state & flag) == flag; }
  // Visible, selected and all owners focused.
  bool Focused() const;
  // Makes this view its owner's current view.
  void Select();
  // Brings the view in front of its siblings.
  void MakeFirst();
  // Puts the view just in front of target (nullptr: to the back).
  void PutInFrontOf(TView* target);
  void ClearEvent(TEvent& event);

  void SetCursor(int x, int y);

  // The innermost modal view that holds this one (or this one), or nullptr.
  TView* TopView();

  TGroup* owner = nullptr;
  TPoint origin;
  TPoint size;
  TPoint cursor;
  uint16_t state = sfVisible;
  uint16_t options = 0;
  uint8_t growMode = 0;
  uint16_t helpCtx = 0;
};

}  // namespace lisdor
