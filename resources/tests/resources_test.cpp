// The embedded pictures and icon, as the windows load them, and the desktop copies of the icon.

#include <gtest/gtest.h>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QSet>
#include <QSize>
#include <QString>

#include <cmath>
#include <ostream>

namespace {

// Relative luminance of an sRGB colour, from 0 (black) to 1 (white).
double luminance(QRgb rgb) {
  // Undoes the sRGB gamma curve. For example, channel 128 gives c ≈ 0.502, which is above 0.04045,
  // so the result is ((0.502 + 0.055) / 1.055)^2.4 ≈ 0.216.
  auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  // The three weights add up to 1, so white gives 1 and black gives 0.
  return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// Contrast of white text on a colour: 1 (none) to 21.
double contrast_with_white(QRgb rgb) {
  // White's luminance is 1, so this is (1 + 0.05) / (L + 0.05). Passing the 4.5 threshold below
  // needs L ≤ 1.05 / 4.5 − 0.05 ≈ 0.183.
  return 1.05 / (luminance(rgb) + 0.05);
}

QImage embedded(const char* alias) {
  // A missing resource yields a null QImage, which each test checks before looking at its pixels.
  return QImage(QStringLiteral(":/velsaro/") + alias);
}

struct Background {
  const char* alias;
  QSize size;
  // Lets gtest name a failing row by its alias rather than printing raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const Background& b) { return out << b.alias; }
};

class BackgroundTest : public ::testing::TestWithParam<Background> {};

TEST_P(BackgroundTest, Is256ColourTextureOfItsWindowsSizeThatWhiteLabelsStayReadableOn) {
  const QImage image = embedded(GetParam().alias);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), GetParam().size);
  EXPECT_EQ(image.format(), QImage::Format_Indexed8);
  EXPECT_EQ(image.colorCount(), 256);

  // Collects only the palette entries that pixels actually use, so unused entries may be any
  // colour.
  QSet<int> used;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) used.insert(image.pixelIndex(x, y));
  // At least half of the 256 palette entries must appear in the picture.
  EXPECT_GE(used.size(), 128) << "a texture, not a flat or banded picture";
  for (int index : used)
    EXPECT_GE(contrast_with_white(image.color(index)), 4.5)
        << "colour " << index << " is too light: " << qPrintable(QColor(image.color(index)).name());
}

INSTANTIATE_TEST_SUITE_P(Windows, BackgroundTest,
                         ::testing::Values(Background{"fond_crypt", {300, 100}},
                                           Background{"fond_encode", {393, 224}},
                                           Background{"fond_decode", {393, 224}},
                                           Background{"fond_pass", {279, 120}},
                                           Background{"fond_about", {298, 213}}));

// Share of a picture's pixels whose hue lies between violet and red.
double red_violet_share(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const int hue = QColor(image.pixel(x, y)).hsvHue();
      // hsvHue returns -1 for greys, so the hue >= 0 test keeps achromatic pixels out of the
      // count. Hues 250 to 359 and 0 to 20 wrap around red.
      if (hue >= 250 || (hue >= 0 && hue <= 20)) ++count;
    }
  return double(count) / (image.width() * image.height());
}

TEST(DecoderBackground, IsMainlyRedAndVioletUnlikeTheEncoders) {
  EXPECT_GE(red_violet_share(embedded("fond_decode")), 0.9);
  EXPECT_LE(red_violet_share(embedded("fond_encode")), 0.1);
}

TEST(ProgramIcon, Is32By32In16Colours) {
  const QImage icon = embedded("icon");
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.size(), QSize(32, 32));
  EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
  EXPECT_EQ(icon.colorCount(), 16);
}

// The desktop's copies show the program's icon, with the corners (palette entry 0) transparent.
TEST(ProgramIcon, DesktopCopiesShowTheSameImage) {
  const QImage icon = embedded("icon");
  ASSERT_EQ(icon.size(), QSize(32, 32));
  for (const char* name : {"velsaro.png", "velsaro.ico"}) {
    SCOPED_TRACE(name);
    // Converting to ARGB32 makes pixel() carry an alpha channel whatever format the PNG or ICO
    // file was stored in.
    const QImage copy =
        QImage(QStringLiteral(VELSARO_ICON_DIR "/") + name).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(copy.size(), icon.size());
    int wrong = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const bool corner = icon.pixelIndex(x, y) == 0;
        const QRgb pixel = copy.pixel(x, y);
        // Corners only need full transparency, and their colour is ignored. Every other pixel must
        // equal the icon's colour with its alpha forced to 255.
        if (corner ? qAlpha(pixel) != 0 : pixel != (icon.pixel(x, y) | 0xFF000000)) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << "pixels that differ from the program's icon";
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // image plugins (the ICO reader) are found through it
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
