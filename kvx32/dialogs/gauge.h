#pragma once
#include <QFont>
#include <QProgressBar>
#include <cstdint>
#include <optional>

// The progress bar control of class "ZRKGauge": a bar for position / range
// with the percentage centred on it; the part of the text over the bar is
// drawn in the inverse colours. It stays a Qt progress bar, so that the
// accessibility bridge reports a progress bar with its value and percentage.

// Gauge messages, counted from the first user message number.
inline constexpr unsigned kWmUser = 1024;
enum GaugeMessage : unsigned {
  kGaugeSetRange = kWmUser + 0,
  kGaugeGetRange = kWmUser + 1,
  kGaugeSetPosition = kWmUser + 2,
  kGaugeGetPosition = kWmUser + 3,
  kGaugeSetOrientation = kWmUser + 4,
  kGaugeGetOrientation = kWmUser + 5,
  kGaugeSetBarColor = kWmUser + 6,
  kGaugeGetBackColor = kWmUser + 7,
  kGaugeSetBackColor = kWmUser + 8,
  kGaugeGetBarColor = kWmUser + 9,
  kGaugeSet3DWidth = kWmUser + 10,
  kGaugeGet3DWidth = kWmUser + 11,
  kGaugeSetBezelFace = kWmUser + 12,
  kGaugeGetBezelFace = kWmUser + 13,
  kGaugeDeltaPosition = kWmUser + 14,
};

// Colours are RGB values packed as 0x00BBGGRR.
inline constexpr std::uint32_t Rgb(unsigned r, unsigned g, unsigned b) {
  return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

inline constexpr const char* kGaugeClassName = "ZRKGauge";

// Registers the class once per process and fixes the display defaults from
// the display's colour depth: on a one-bit, one-plane display a white bar on
// black, otherwise a blue bar on white. False when the class is registered
// already or there is no display.
bool RegisterGaugeClass();
// The same with the display's figures given, for displays tests cannot have.
bool RegisterGaugeClass(int bitsPerPixel, int planes);
void UnregisterGaugeClass();

class GAUGEWNDPROC : public QProgressBar {
 public:
  explicit GAUGEWNDPROC(QWidget* parent);

  // Handles one gauge message; the result of a "get" message, else 0.
  std::uint32_t Message(unsigned message, std::uint32_t value = 0);

  // Set-font and get-font: no font means the system font.
  void SetFont(std::optional<QFont> font, bool redraw);
  std::optional<QFont> GetFont() const { return font_; }

  // "%3d%%" of the shown position in the shown range.
  QString PercentText() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return QWidget::minimumSizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The range of 0 counts as 1 and the position never beyond the range.
  unsigned ShownRange() const { return range_ == 0 ? 1u : range_; }
  unsigned ShownPosition() const { return position_ > ShownRange() ? ShownRange() : position_; }
  // Hands range and position on to the progress bar underneath.
  void ShowValue();

  std::uint16_t range_ = 100;
  std::uint16_t position_ = 0;
  std::int16_t orientation_ = 0;
  std::int16_t width3d_ = 2;
  std::int16_t bezelFace_ = 2;
  std::optional<QFont> font_;
  std::uint32_t barColor_;
  std::uint32_t backColor_;
};
