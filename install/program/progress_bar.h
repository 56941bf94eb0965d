#pragma once
#include <QProgressBar>
#include <cstdint>

// The progress bar of window class "PRO": two window words, range (100 at
// first) and position (0). The percentage is drawn centred across the whole
// bar: white on blue left of the position, blue on white right of it (white
// on black and black on white on a two-colour display). It stays a Qt
// progress bar, so the accessibility bridge reads its value.

inline constexpr unsigned kProUser = 1024;
enum ProMessage : unsigned {
  kProSetRange = kProUser,         // range := argument
  kProSetPosition = kProUser + 2,  // position := argument
  kProAdvance = kProUser + 4,      // position += argument
};

// Registers the class; monochrome draws for a two-colour display.
bool RegisterProgressBarClass(bool monochrome);
void UnregisterProgressBarClass();

class PROWNDPROC : public QProgressBar {
 public:
  PROWNDPROC(QWidget* parent, bool monochrome);

  // Each message redraws the bar at once.
  void Message(unsigned message, int argument);
  int Range() const { return range_; }
  int Position() const { return position_; }
  // "%3d%%" of the position in the range; a range of 0 counts as 1 and the
  // position never beyond the range.
  QString PercentText() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::uint16_t range_ = 100;
  std::uint16_t position_ = 0;
  bool monochrome_;
};
