#pragma once

// Every picture of the program, drawn here in code and cached after the first use.

#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace art {

// Card pictures, 71 x 96. Picture numbers 1-13 are the spades from ace to king,
// 14-26 the clubs, 27-39 the diamonds, 40-52 the hearts. Out of range gives a null pixmap.
QPixmap cardFace(int pictureNumber);
QPixmap cardBack();
// The back that travels from the shoe to a card place while a hand is dealt.
QPixmap movingBack();

// The painted table, 721 x 328.
QPixmap tablePicture();
// The main window's background, 300 x 300, meant to be tiled.
QPixmap backgroundTile();

// A toolbar button picture: 24 x 24 when large, 16 x 16 otherwise. An unknown key gives
// a null pixmap.
QPixmap toolbarIcon(const QString& key, bool large);
// The keys of every toolbar button, in toolbar order.
const QStringList& toolbarKeys();

// The squeeze-strip pointers, 32 x 32 with the hot spot at 4, 16:
// index 0 = two hands pointing left (right strips), 1 = two hands, fingers up (bottom strips).
QCursor handCursor(int index);
// The pointer shown over a card back.
QCursor backPointer();

// Start screen pictures.
QPixmap startPicture();
QPixmap bullet();

// The About box picture, 180 x 180, and the icon of every window.
QPixmap programPicture();
QIcon windowIcon();

// The font families the windows name, mapped to the metric-compatible families installed.
QString fontFamily(const QString& family);
QFont font(const QString& family, qreal points, bool bold = false);

}  // namespace art
