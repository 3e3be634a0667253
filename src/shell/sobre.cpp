/*
 * Builds and runs an About window with two modes, chosen by the shared aboutMode. The constructor
 * lays out the widgets and starts both timers; load() then places the window and applies the mode.
 * At start-up Timer1 fires after 800 ms, shows the window "alap" and unloads this one;
 * informationMode() stops that timer and offers the OK button instead. Timer2 steps the logo in
 * both modes. unloading() switches aboutMode, so a later load() comes up in information mode.
 */
#include "shell/sobre.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/aboutsettings.h"
#include "ui/color.h"
#include "ui/guard.h"
#include "ui/image.h"
#include "ui/msgbox.h"
#include "ui/namedlabel.h"
#include "ui/panel3d.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/topmost.h"

namespace shell {

// Kept outside Sobre so that it outlasts a window object: unloading() writes it and the next
// load() reads it.
AboutMode aboutMode = AboutMode::StartUp;

namespace {

// Both sizes are in logical pixels; the screen's pixel ratio goes to the picture makers
// separately.
constexpr int logoSize = 64;
constexpr int bookSize = 40;

}  // namespace

Sobre::Sobre()
    : SSPanel1(new ui::Panel3D({}, this)),
      Image1(new ui::Image(SSPanel1)),
      Image2(new ui::Image(SSPanel1)),
      Command1(new QPushButton(QStringLiteral("&OK"), SSPanel1)) {
  setWindowTitle(QStringLiteral("  About Zumbó!"));
  // No control box: the frame offers no way to close the window.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, ui::bgr(0xC0C0C0));
  setPalette(grey);
  setAutoFillBackground(true);
  setCursor(Qt::WaitCursor);

  SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(6, 6, 6, 6);
  outer->addWidget(SSPanel1);

  auto* SSPanel2 = new ui::Panel3D(QStringLiteral("Z U M B Ó !"), SSPanel1);
  SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
  QFont titleFont(QStringLiteral("DejaVu Serif"));
  titleFont.setPointSize(26);
  titleFont.setBold(true);
  SSPanel2->setFont(titleFont);

  auto* Label5 =
      ui::makeLabel(SSPanel1, "Label5",
                    QStringLiteral("(Magyar mint idegen nyelv     Hungarian as a foreign "
                                   "language)"));
  Label5->setAlignment(Qt::AlignCenter);
  auto* Label1 = ui::makeLabel(
      SSPanel1, "Label1",
      QStringLiteral("On the basis of the book: ") + about::textbookTitle + QStringLiteral("  "));
  auto* Label4 = ui::makeLabel(SSPanel1, "Label4", about::creditLine);
  auto* Label6 =
      ui::makeLabel(SSPanel1, "Label6", QStringLiteral("For more information click here:"));
  QFont italic = font();
  italic.setItalic(true);
  Label6->setFont(italic);
  QFont smallItalic = italic;
  // A 10 point font gives 9 points here.
  smallItalic.setPointSizeF(italic.pointSizeF() * 0.9);
  Label1->setFont(smallItalic);
  Label4->setFont(smallItalic);

  // The frames are made up front, since load() and timer2Tick() pick them by index.
  for (int i = 0; i < 3; ++i) frames.at(i) = ui::logoFrame(i, logoSize, devicePixelRatioF());
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(logoSize, logoSize);
  Image1->setAccessibleName(QStringLiteral("Animated logo"));
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setFixedSize(bookSize, bookSize);
  Image2->setPixmap(ui::bookPicture(bookSize, devicePixelRatioF()));
  Image2->setCursor(Qt::PointingHandCursor);
  Image2->setToolTip(QStringLiteral("More information"));
  Image2->setAccessibleName(QStringLiteral("Book: more information"));
  Image2->setAccessibleDescription(QStringLiteral("Shows the information text"));
  Command1->setObjectName(QStringLiteral("Command1"));
  // In a plain QWidget the default mark lets Enter press the button only while it has the focus,
  // hence the setFocus() in informationMode().
  Command1->setDefault(true);
  Command1->hide();

  auto* grid = new QGridLayout(SSPanel1);
  grid->setContentsMargins(14, 14, 14, 14);
  grid->setVerticalSpacing(10);
  grid->addWidget(SSPanel2, 0, 0, 1, 2, Qt::AlignHCenter);
  grid->addWidget(Image1, 0, 2, Qt::AlignRight | Qt::AlignTop);
  grid->addWidget(Label5, 1, 0, 1, 3);
  // Row 2 holds no widget; it is a gap of 16 pixels.
  grid->setRowMinimumHeight(2, 16);
  grid->addWidget(Label1, 3, 0, 1, 3);
  grid->addWidget(Label4, 4, 0, 1, 3);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Command1);
  bottom->addStretch();
  bottom->addWidget(Label6);
  bottom->addWidget(Image2);
  grid->addLayout(bottom, 5, 0, 1, 3);

  // Counted from the constructor, the logo changes once, at 700 ms, before the start-up window
  // goes at 800 ms.
  Timer1.setInterval(800);
  Timer2.setInterval(700);
  connect(&Timer1, &QTimer::timeout, this, [this] { ui::guarded([this] { timer1Tick(); }); });
  connect(&Timer2, &QTimer::timeout, this, [this] { ui::guarded([this] { timer2Tick(); }); });
  connect(Command1, &QPushButton::clicked, this, [this] { ui::Windows::unload(this); });
  connect(Image2, &ui::Image::clicked, this, [] {
    ui::guarded(
        [] { ui::msgbox(informationText(), ui::Information, QStringLiteral("About Zumbó!")); });
  });
  Timer1.start();
  Timer2.start();
  // Command1 is hidden at this point and so not part of the hint; when shown later it takes its
  // room from the stretch in the bottom row.
  setFixedSize(sizeHint());
}

void Sobre::load() {
  ui::centerOnScreen(this);
  ui::setTopmost(this, true);
  frame = 0;
  Image1->setPixmap(frames.at(0));
  if (aboutMode == AboutMode::StartUp) {
    ui::setHourglass(this, true);
    Command1->hide();
  } else {
    informationMode();
  }
}

// May also meet a window still in start-up mode: stopping Timer1 keeps its tick from unloading the
// window. aboutMode stays as it is until unloading().
void Sobre::informationMode() {
  Timer1.stop();
  ui::setHourglass(this, false);
  Command1->setEnabled(true);
  Command1->show();
  // The book answers the keyboard too, one Tab away; OK keeps the focus, so that Enter still
  // closes the window.
  Image2->setFocusPolicy(Qt::TabFocus);
  Command1->setFocus();
}

void Sobre::unloading() {
  aboutMode = AboutMode::Information;
}

// Refuses close requests from the window system in both modes; OK and timer1Tick() go through
// ui::Windows::unload.
void Sobre::closeEvent(QCloseEvent* event) {
  event->ignore();
}

// The next window is shown first, so that the program is not without one in between; unload comes
// last because this object may not outlive it.
void Sobre::timer1Tick() {
  ui::Windows::show(QStringLiteral("alap"));
  ui::Windows::unload(this);
}

// Runs 0, 1, 2 and back to 0, as frames has three entries.
void Sobre::timer2Tick() {
  frame = (frame + 1) % static_cast<int>(frames.size());
  Image1->setPixmap(frames.at(static_cast<std::size_t>(frame)));
}

// Static, so the click handler needs no window object for it. The 49 spaces push the address to
// the right on its own line.
QString Sobre::informationText() {
  const QString lineBreak = QStringLiteral("\r\n");
  return QStringLiteral(
             "     This program is the first (trial) version of a component of a complex "
             "multimedia software package which is being developed at the moment on the basis "
             "of ") +
         about::textbookAuthors + QStringLiteral("'s book: ") + about::textbookTitle +
         QStringLiteral(" (a textbook of Hungarian for foreigners, edited by ") +
         about::textbookPublisher + about::textbookPlaceAndYears + QStringLiteral(").") +
         lineBreak + lineBreak +
         QStringLiteral("     In its present form (the same as several other ") + about::brandName +
         QStringLiteral(" software) it is freeware, available on Internet (") + about::webAddress +
         QStringLiteral(
             "), thus feel free to download, copy, duplicate and distribute it, provided that you "
             "distribute it without changing it or charging for the copy in any way. This program "
             "is a normal Windows application, developed with ") +
         about::toolName + QStringLiteral(".") + lineBreak + lineBreak +
         QStringLiteral(
             "     If you have any remark or suggestion, or you just want to let us know you are "
             "using the program, please contact me:  ") +
         lineBreak + QString(49, QLatin1Char(' ')) + about::contactAddress;
}

void registerSobre() {
  ui::Windows::define(QStringLiteral("sobre"), [] { return new Sobre; });
}

}  // namespace shell
