#pragma once
// What the program knows about itself.

#include <QString>

namespace platform {

QString programFolder();   // folder of the running executable, no trailing separator
QString programTitle();    // "Orvale Baccarat"
int versionMajor();
int versionMinor();
int versionRevision();
QString homePage();        // the address opened from the start screen
QString downloadPage();    // the address opened from the Web menu

} // namespace platform
