/*
 * Builds and runs the About window in its two modes. The constructor lays out the panel, connects
 * the signals and starts both timers; load then either leaves the start-up timer running under an
 * hourglass or goes through informationMode, which stops that timer and brings up OK. The window
 * does not close itself: it emits startupEnded or closeRequested and leaves the rest to the
 * receiver. The mode lives in the caller's variable, which unloading changes, so that the next
 * window built on it opens in information mode.
 */
#include "shell/aboutwindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/aboutsettings.h"
#include "ui/guard.h"
#include "ui/image.h"
#include "ui/messageboxes.h"
#include "ui/namedlabel.h"
#include "ui/panel3d.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/topmost.h"

namespace shell {

namespace {

// Sides of the pictures in device-independent pixels; the pixel ratio is passed separately when
// the pictures are drawn.
constexpr int logoSize = 64;
constexpr int bookSize = 40;

}  // namespace

// The members are initialised in the order in which the header declares them, so panel has to stay
// declared before logo, book and okButton, which take it as their parent. The parent also owns
// them, so nothing here is deleted by hand.
AboutWindow::AboutWindow(AboutMode& aboutMode, const ui::MessageBoxes& messageBoxes)
    : mode(aboutMode),
      messages(messageBoxes),
      panel(new ui::Panel3D({}, this)),
      logo(new ui::Image(panel)),
      book(new ui::Image(panel)),
      okButton(new QPushButton(QStringLiteral("&OK"), panel)) {
  setObjectName(QStringLiteral("about"));
  setWindowTitle(QStringLiteral("  About Zumbó!"));
  // No control box: the frame offers no way to close the window.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(grey);
  setAutoFillBackground(true);
  // Child widgets inherit this cursor unless they set their own, as the book does in
  // setUpPictures.
  setCursor(Qt::WaitCursor);

  panel->setObjectName(QStringLiteral("panel"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(6, 6, 6, 6);
  outer->addWidget(panel);

  buildPanel();
  connectCommands();
  // Both timers start only after connectCommands has set their intervals; a QTimer left at its
  // default interval of 0 would fire on every pass of the event loop.
  startupTimer.start();
  animationTimer.start();
  // The size is fixed once the panel is filled. OK is hidden by then, so the layout does not count
  // it in the size hint.
  setFixedSize(sizeHint());
}

// The title plate, the texts and the pictures on the panel, with OK beside the book.
void AboutWindow::buildPanel() {
  auto* titlePlate = new ui::Panel3D(QStringLiteral("Z U M B Ó !"), panel);
  titlePlate->setObjectName(QStringLiteral("titlePlate"));
  QFont titleFont(QStringLiteral("DejaVu Serif"));
  titleFont.setPointSize(26);
  titleFont.setBold(true);
  titlePlate->setFont(titleFont);

  auto* subtitle =
      ui::makeLabel(panel, "subtitle",
                    QStringLiteral("(Magyar mint idegen nyelv     Hungarian as a foreign "
                                   "language)"));
  subtitle->setAlignment(Qt::AlignCenter);
  auto* textbookLine = ui::makeLabel(
      panel, "textbookLine",
      QStringLiteral("On the basis of the book: ") + about::textbookTitle + QStringLiteral("  "));
  auto* creditLine = ui::makeLabel(panel, "creditLine", about::creditLine);
  auto* moreInformation =
      ui::makeLabel(panel, "moreInformation", QStringLiteral("For more information click here:"));
  QFont italic = font();
  italic.setItalic(true);
  moreInformation->setFont(italic);
  QFont smallItalic = italic;
  // Scaled from the window's font: the 10 points of setUpApplication become 9. This needs a font
  // sized in points, since Qt reports -1 for one sized in pixels.
  smallItalic.setPointSizeF(italic.pointSizeF() * 0.9);
  textbookLine->setFont(smallItalic);
  creditLine->setFont(smallItalic);

  setUpPictures();

  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(14, 14, 14, 14);
  grid->setVerticalSpacing(10);
  // The grid has three columns: the title plate takes the first two and the logo the third, while
  // the rows below span all three.
  grid->addWidget(titlePlate, 0, 0, 1, 2, Qt::AlignHCenter);
  grid->addWidget(logo, 0, 2, Qt::AlignRight | Qt::AlignTop);
  grid->addWidget(subtitle, 1, 0, 1, 3);
  // Row 2 holds no widget; its minimum height makes a gap between the subtitle and the textbook
  // line.
  grid->setRowMinimumHeight(2, 16);
  grid->addWidget(textbookLine, 3, 0, 1, 3);
  grid->addWidget(creditLine, 4, 0, 1, 3);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(okButton);
  bottom->addStretch();
  bottom->addWidget(moreInformation);
  bottom->addWidget(book);
  grid->addLayout(bottom, 5, 0, 1, 3);
}

// The animated logo, the book that opens the information text, and OK (shown in information mode).
void AboutWindow::setUpPictures() {
  // The frames are drawn once, for the pixel ratio at construction; the animation afterwards only
  // swaps these pixmaps.
  for (int i = 0; i < 3; ++i) frames.at(i) = ui::logoFrame(i, logoSize, devicePixelRatioF());
  logo->setObjectName(QStringLiteral("logo"));
  logo->setFixedSize(logoSize, logoSize);
  logo->setAccessibleName(QStringLiteral("Animated logo"));
  book->setObjectName(QStringLiteral("book"));
  book->setFixedSize(bookSize, bookSize);
  book->setPixmap(ui::bookPicture(bookSize, devicePixelRatioF()));
  book->setCursor(Qt::PointingHandCursor);
  book->setToolTip(QStringLiteral("More information"));
  book->setAccessibleName(QStringLiteral("Book: more information"));
  book->setAccessibleDescription(QStringLiteral("Shows the information text"));
  okButton->setObjectName(QStringLiteral("okButton"));
  okButton->setDefault(true);
  // An explicit hide keeps OK out of sight when the window is shown; only informationMode brings
  // it back.
  okButton->hide();
}

void AboutWindow::connectCommands() {
  startupTimer.setInterval(800);
  animationTimer.setInterval(700);
  // The timer is not single-shot, so startupEnded comes again every 800 ms until informationMode
  // stops the timer or the window is destroyed. Slots connected directly run inside the guarded
  // call.
  connect(&startupTimer, &QTimer::timeout, this,
          [this] { ui::guarded("AboutWindow::endStartup", [this] { emit startupEnded(); }); });
  connect(&animationTimer, &QTimer::timeout, this,
          [this] { ui::guarded("AboutWindow::showNextFrame", [this] { showNextFrame(); }); });
  connect(okButton, &QPushButton::clicked, this, &AboutWindow::closeRequested);
  connect(book, &ui::Image::clicked, this, [this] {
    ui::guarded("AboutWindow book", [this] {
      messages.show(informationText(), ui::MessageIcon::information,
                    QStringLiteral("About Zumbó!"));
    });
  });
}

void AboutWindow::load() {
  ui::fitOnScreen(this);
  ui::setTopmost(this, true);
  // The counter and the picture are reset together, so that the first animation step goes to frame
  // 1.
  frame = 0;
  logo->setPixmap(frames.at(0));
  if (mode == AboutMode::StartUp) {
    ui::setHourglass(this, true);
    okButton->hide();
  } else {
    informationMode();
  }
}

// Works on a window in either mode and can be called repeatedly. Stopping the timer comes first,
// so no further startupEnded follows. It leaves the mode variable alone; unloading is what changes
// that.
void AboutWindow::informationMode() {
  startupTimer.stop();
  ui::setHourglass(this, false);
  okButton->setEnabled(true);
  okButton->show();
  // The book answers the keyboard too, one Tab away; OK keeps the focus, so that Enter still
  // closes the window.
  book->setFocusPolicy(Qt::TabFocus);
  okButton->setFocus();
}

void AboutWindow::unloading() {
  mode = AboutMode::Information;
}

// An ignored close event makes QWidget::close fail and leaves the window open, whether the request
// comes from the keyboard, the desktop or the code. The window therefore has to be removed by its
// owner, for instance in answer to closeRequested.
void AboutWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
}

void AboutWindow::showNextFrame() {
  // With three frames the counter runs 0, 1, 2 and back to 0. The cast keeps the arithmetic in
  // int, the type of frame.
  frame = (frame + 1) % static_cast<int>(frames.size());
  logo->setPixmap(frames.at(static_cast<std::size_t>(frame)));
}

// Static and built from the about constants alone, so the text can be had without a window.
QString AboutWindow::informationText() {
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

}  // namespace shell
