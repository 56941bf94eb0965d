// The gauge control "ZRKGauge", checked on rendered images.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kvx32/dialogs/gauge.h"
#include "platform/ui/ui_dialog.h"
#include "resources/dialogs/status_ids.h"
#include "tests/support/qt_app.h"

namespace {

constexpr int kWidth = 202;  // 200 pixels inside the frame
constexpr int kHeight = 22;  // 20 inside
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);

class GaugeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    UnregisterGaugeClass();
    ASSERT_TRUE(RegisterGaugeClass(32, 1));
  }
  void TearDown() override { UnregisterGaugeClass(); }

  QImage Paint(unsigned range, unsigned position, unsigned orientation) {
    GAUGEWNDPROC gauge(nullptr);
    gauge.resize(kWidth, kHeight);
    gauge.Message(kGaugeSetRange, range);
    gauge.Message(kGaugeSetPosition, position);
    gauge.Message(kGaugeSetOrientation, orientation);
    return gauge.grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
};

// Colour of a pixel; the left and right ends and the top and bottom rows lie
// away from the centred percentage text.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y); }

TEST_F(GaugeTest, HalfBarFromTheLeftWithInvertedText) {
  const QImage image = Paint(100, 50, 0);
  EXPECT_EQ(At(image, 0, 0), kBlack);  // frame
  EXPECT_EQ(At(image, kWidth - 1, kHeight - 1), kBlack);
  EXPECT_EQ(At(image, 2, 2), kBlue);
  EXPECT_EQ(At(image, 100, 2), kBlue);
  EXPECT_EQ(At(image, 102, 2), kWhite);
  EXPECT_EQ(At(image, kWidth - 3, 2), kWhite);

  // The text straddles the bar's end: over the bar it is white, beside it blue.
  bool whiteOnBar = false;
  bool blueOnRest = false;
  for (int y = 1; y < kHeight - 1; ++y) {
    for (int x = 1; x <= 100; ++x) whiteOnBar |= At(image, x, y) == kWhite;
    for (int x = 101; x < kWidth - 1; ++x) blueOnRest |= At(image, x, y) == kBlue;
  }
  EXPECT_TRUE(whiteOnBar);
  EXPECT_TRUE(blueOnRest);
}

// The pixels of a text drawn in one colour on white, cut to their bounding
// box, so that texts can be compared wherever they were drawn.
QImage TextShape(const QImage& image, QRgb background) {
  QRect box;
  for (int y = 1; y < image.height() - 1; ++y) {
    for (int x = 1; x < image.width() - 1; ++x) {
      if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
    }
  }
  QImage shape(box.size(), QImage::Format_Mono);
  for (int y = 0; y < box.height(); ++y) {
    for (int x = 0; x < box.width(); ++x) {
      shape.setPixel(x, y, image.pixel(box.x() + x, box.y() + y) != background ? 1 : 0);
    }
  }
  return shape;
}

// The text as the system font draws it in blue on white.
QImage DrawnText(const char* text) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(kWhite);
  QPainter painter(&image);
  painter.setFont(QApplication::font());
  painter.setPen(QColor(kBlue));
  // At whole pixels, as the gauge draws it, so that both come out alike.
  painter.drawText(4, 2 + painter.fontMetrics().ascent(), QString::fromLatin1(text));
  painter.end();
  return TextShape(image, kWhite);
}

// The text beside a short bar, where it is blue on white: it must read as
// the percentage of the bar, formatted "%3d%%".
TEST_F(GaugeTest, TheTextIsThePercentageOfTheBar) {
  struct Case {
    unsigned range, position;
    const char* text;
    const char* notText;
  };
  const Case cases[] = {
      {100, 3, "  3%", " 97%"},
      {100, 20, " 20%", " 80%"},
      {400, 100, " 25%", " 75%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    QImage image = Paint(c.range, c.position, 0);
    // Only the part beside the bar: the bar and the frame become white.
    const int barEnd = 1 + static_cast<int>(c.position * (kWidth - 2) / c.range);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (x < barEnd || x == kWidth - 1 || y == 0 || y == kHeight - 1) {
          image.setPixel(x, y, kWhite);
        }
      }
    }
    const QImage shown = TextShape(image, kWhite);
    EXPECT_EQ(shown, DrawnText(c.text));
    EXPECT_NE(shown, DrawnText(c.notText));
  }
}

TEST_F(GaugeTest, RangeZeroPaintsAsRangeOne) {
  const QImage full = Paint(0, 1, 0);
  EXPECT_EQ(At(full, 2, 2), kBlue);
  EXPECT_EQ(At(full, kWidth - 3, 2), kBlue);
  EXPECT_EQ(full, Paint(1, 1, 0));
  const QImage empty = Paint(0, 0, 0);
  EXPECT_EQ(At(empty, 2, 2), kWhite);
}

TEST_F(GaugeTest, PositionAboveRangePaintsTheFullBarAtHundredPercent) {
  const QImage over = Paint(10, 50, 0);
  EXPECT_EQ(At(over, 2, 2), kBlue);
  EXPECT_EQ(At(over, kWidth - 3, kHeight - 3), kBlue);
  // Identical to the exact full bar, text included: "100%", never "500%".
  EXPECT_EQ(over, Paint(10, 10, 0));
}

TEST_F(GaugeTest, OrientationsFillFromTheirSide) {
  const QImage right = Paint(100, 25, 1);
  EXPECT_EQ(At(right, kWidth - 3, 2), kBlue);
  EXPECT_EQ(At(right, 2, 2), kWhite);

  const QImage bottom = Paint(100, 50, 2);
  EXPECT_EQ(At(bottom, 2, kHeight - 3), kBlue);
  EXPECT_EQ(At(bottom, 2, 2), kWhite);

  const QImage top = Paint(100, 50, 3);
  EXPECT_EQ(At(top, 2, 2), kBlue);
  EXPECT_EQ(At(top, 2, kHeight - 3), kWhite);

  // Any other value fills from the left, like 0.
  EXPECT_EQ(Paint(100, 30, 7), Paint(100, 30, 0));
}

TEST_F(GaugeTest, OneBitDisplayGetsWhiteBarOnBlack) {
  UnregisterGaugeClass();
  ASSERT_TRUE(RegisterGaugeClass(1, 1));
  GAUGEWNDPROC gauge(nullptr);
  EXPECT_EQ(gauge.Message(kGaugeGetBarColor), Rgb(255, 255, 255));
  EXPECT_EQ(gauge.Message(kGaugeGetBackColor), Rgb(0, 0, 0));
  // Registering twice fails.
  EXPECT_FALSE(RegisterGaugeClass(32, 1));
}

TEST_F(GaugeTest, TemplatesCreateGaugesByClassName) {
  static constexpr ControlTemplate controls[] = {
      {status_ids::kGaugeFile, ControlKind::kCustom, "STATUS1", 0, 0, 1, 1, kStyleNone, 0,
       PictureKind::kInformation, kGaugeClassName},
  };
  static constexpr GroupTemplate groups[] = {{"", 0, 0, 1, 1, controls}};
  static constexpr DialogTemplate withGauge{status_ids::kDialog, "Status", groups};
  UiDialog dialog(withGauge, nullptr);
  auto* gauge = dynamic_cast<GAUGEWNDPROC*>(dialog.Item(status_ids::kGaugeFile));
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->Message(kGaugeGetRange), 100u);

  // Without the class the template's control is left out.
  UnregisterGaugeClass();
  UiDialog without(withGauge, nullptr);
  EXPECT_EQ(without.Item(status_ids::kGaugeFile), nullptr);
}

// The accessibility bridge reads a progress bar with the value and range the
// bar shows: a position beyond the range as the full range, a range of 0 as 1.
TEST_F(GaugeTest, TheBridgeReadsAProgressBarWithItsValueAndRange) {
  GAUGEWNDPROC gauge(nullptr);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&gauge);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::ProgressBar);
  ASSERT_NE(accessible->valueInterface(), nullptr);
  struct Case {
    unsigned range, position, shown, maximum;
  };
  const Case cases[] = {{400, 100, 100, 400}, {100, 250, 100, 100}, {0, 0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    gauge.Message(kGaugeSetRange, c.range);
    gauge.Message(kGaugeSetPosition, c.position);
    EXPECT_EQ(accessible->valueInterface()->currentValue().toUInt(), c.shown);
    EXPECT_EQ(accessible->valueInterface()->maximumValue().toUInt(), c.maximum);
  }
}

TEST_F(GaugeTest, MessagesStoreAndReportTheirValues) {
  GAUGEWNDPROC gauge(nullptr);
  EXPECT_EQ(gauge.Message(kGaugeGetRange), 100u);
  EXPECT_EQ(gauge.Message(kGaugeGetPosition), 0u);
  EXPECT_EQ(gauge.Message(kGaugeGet3DWidth), 2u);
  EXPECT_EQ(gauge.Message(kGaugeGetBezelFace), 2u);
  EXPECT_EQ(gauge.Message(kGaugeGetBarColor), Rgb(0, 0, 255));
  EXPECT_EQ(gauge.Message(kGaugeGetBackColor), Rgb(255, 255, 255));

  gauge.Message(kGaugeSetPosition, 40);
  gauge.Message(kGaugeDeltaPosition, 15);
  EXPECT_EQ(gauge.Message(kGaugeGetPosition), 55u);
  gauge.Message(kGaugeSetBarColor, Rgb(1, 2, 3));
  gauge.Message(kGaugeSetBackColor, Rgb(4, 5, 6));
  // Message 7 reports the background, message 9 the bar.
  EXPECT_EQ(gauge.Message(kGaugeGetBackColor), Rgb(4, 5, 6));
  EXPECT_EQ(gauge.Message(kGaugeGetBarColor), Rgb(1, 2, 3));
  gauge.Message(kGaugeSetOrientation, 2);
  EXPECT_EQ(gauge.Message(kGaugeGetOrientation), 2u);

  EXPECT_FALSE(gauge.GetFont().has_value());  // the system font
  QFont big = QApplication::font();
  big.setPointSize(20);
  gauge.SetFont(big, true);
  ASSERT_TRUE(gauge.GetFont().has_value());
  EXPECT_EQ(gauge.GetFont()->pointSize(), 20);
  gauge.SetFont(std::nullopt, false);
  EXPECT_FALSE(gauge.GetFont().has_value());
}

}  // namespace
