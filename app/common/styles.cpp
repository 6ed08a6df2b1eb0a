/*
 * Returns the Qt style sheets of the program's own controls, each a fixed string whose rules all
 * name QPushButton, QProgressBar or QToolButton. A sheet set on a container therefore reaches only
 * those controls.
 */
#include "common/styles.h"

namespace karvelto {

QString StyleBoutonDore() {
  // Hover and focus share the light gold border, so a button reached by keyboard looks like one
  // under the pointer. A disabled button keeps its gradient but dims its text and frame.
  return QStringLiteral(
      "QPushButton { color: #FFF6D5; font-weight: bold; letter-spacing: 1px;"
      " border: 2px solid #C9A54A; border-radius: 6px; padding: 0 8px;"
      " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1E5A50, stop:1 #0C332D); }"
      "QPushButton:hover { border-color: #F2D37A;"
      " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #287063, stop:1 #124139); }"
      "QPushButton:pressed { background: #0A2924; }"
      "QPushButton:focus { border-color: #F2D37A; }"
      "QPushButton:disabled { color: #8FA9A3; border-color: #5F6F5A; }");
}

QString StyleBarreProgression() {
  // The chunk's radius of 3 fits inside the frame's 4 less its 1-pixel border, so the filled part
  // follows the rounded corners.
  return QStringLiteral(
      "QProgressBar { border: 1px solid #C9A54A; border-radius: 4px; background: #0A2924; }"
      "QProgressBar::chunk { border-radius: 3px;"
      " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F2D37A, stop:1 #B8892F); }");
}

QString StyleBoutonImage() {
  return QStringLiteral(
      "QToolButton { color: #FFF6D5; background: #003333; border: 1px solid #2F6B60;"
      " border-radius: 4px; padding: 1px 4px; }"
      "QToolButton:hover { border-color: #F2D37A; background: #0C4640; }"
      "QToolButton:pressed { background: #002222; }"
      "QToolButton:checked { border: 2px solid #F2D37A; }"
      "QToolButton:disabled { color: #6F8F89; }");
}

QString StyleCadreJaune() {
  // Checked fills the button with the navy that hover only draws as a frame, with white text on
  // it.
  return QStringLiteral(
      "QToolButton { background: #FFFF66; color: black; border: 1px solid #808000;"
      " border-radius: 3px; }"
      "QToolButton:hover { border-color: #000080; }"
      "QToolButton:checked { background: #000080; color: white; border: 2px solid #000080; }");
}

}  // namespace karvelto
