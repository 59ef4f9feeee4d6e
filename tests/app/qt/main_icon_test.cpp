#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>

namespace {

// Every window shows the program's picture, pixel for pixel as the PNG drawn from it, with its
// soft edges intact. Compared premultiplied, as a pixmap keeps it.
TEST(MainIcon, IsTheProgramsPicture) {
  const QImage expected =
      QImage(QStringLiteral(MAIN_ICON_PNG)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  ASSERT_FALSE(expected.isNull());
  const QIcon icon = QGuiApplication::windowIcon();
  ASSERT_FALSE(icon.isNull());
  const QImage shown =
      icon.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(shown, expected);
}

}  // namespace
