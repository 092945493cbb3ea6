/*
 * Builds the modeless manual window: seven read-only text tabs filled from help_texts and, when a
 * shared bar was set beforehand, a menu bar holding that bar's own actions. g_open tracks the live
 * window for Instance, and the window deletes itself on close. The remembered "閉じる" item is
 * switched off and then on again only while this window is the active one: on each activation
 * change, on each menu pass through Event_EnableMenuItems, and switched off for good at
 * destruction.
 */
#include "dialogs/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialogs/HelpTexts.h"

namespace {
// Set by the constructor and cleared by the destructor. With delete-on-close this answers nullptr
// once a closed window has been deleted.
HelpWindow* g_open = nullptr;
// QPointer becomes null if the action is destroyed, so changeEvent and the destructor then skip
// it.
QPointer<QAction> g_fileClose;
// Read only in the constructor: setting or changing the bar later leaves an open window's bar as
// it was.
QPointer<QMenuBar> g_sharedBar;

// The table holds the addresses of the text pointers. Their values are read only in the
// constructor, after static initialisation.
struct HelpTab {
  const char* const* title;
  const char* const* text;
};

// The tabs in their order; the text area of tab n is EditField n.
const HelpTab kTabs[HelpWindow::kTabCount] = {
    {&help_texts::kGoalTitle, &help_texts::kGoalText},
    {&help_texts::kOperationTitle, &help_texts::kOperationText},
    {&help_texts::kCommentaryTitle, &help_texts::kCommentaryText},
    {&help_texts::kHistoryTitle, &help_texts::kHistoryText},
    {&help_texts::kTermsTitle, &help_texts::kTermsText},
    {&help_texts::kThanksTitle, &help_texts::kThanksText},
    {&help_texts::kSpecialThanksTitle, &help_texts::kSpecialThanksText},
};

// Built without a parent; addTab reparents it into the tab panel.
QPlainTextEdit* MakeTextArea(const char* text) {
  auto* edit = new QPlainTextEdit;
  edit->setPlainText(QString::fromUtf8(text));
  edit->setReadOnly(true);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Lines wrap at the widget's width, so there is never a horizontal scroll.
  edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit->setTabChangesFocus(true);  // no tab characters
  edit->setFrameShape(QFrame::StyledPanel);
  QFont f = edit->font();
  f.setPixelSize(12);
  edit->setFont(f);
  QPalette pal = edit->palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  edit->setPalette(pal);
  return edit;
}
}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint) {
  // Closing deletes the window, so ShowHelpWindow builds a fresh one on the next request.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8("Skerrivanの説明"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The window is as large as the bar and the client area: it cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  if (g_sharedBar) {
    // The same menus, not copies: the program's enabling pass and handlers
    // serve this bar as they serve the game window's.
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName("HelpMenuBar");
    // Adding the same QAction objects, not copies, lets one action's enabled state and trigger
    // serve both bars.
    for (QAction* a : g_sharedBar->actions()) menuBar_->addAction(a);
    layout->setMenuBar(menuBar_);
  }
  client_ = new QWidget(this);
  client_->setFixedSize(400, 370);
  QPalette pal = client_->palette();
  pal.setColor(QPalette::Window, Qt::white);
  client_->setPalette(pal);
  client_->setAutoFillBackground(true);
  layout->addWidget(client_);

  tabPanel_ = new QTabWidget(client_);
  // The panel sits one pixel down in the 400 x 370 client, leaving a white line above the tabs.
  tabPanel_->setGeometry(0, 1, 400, 369);
  QFont tabFont = tabPanel_->font();
  tabFont.setPixelSize(9);
  tabPanel_->tabBar()->setFont(tabFont);
  tabPanel_->setDocumentMode(false);
  for (int i = 0; i < kTabCount; ++i) {
    editFields_[i] = MakeTextArea(*kTabs[i].text);
    tabPanel_->addTab(editFields_[i], QString::fromUtf8(*kTabs[i].title));
  }
  tabPanel_->setCurrentIndex(0);

  g_open = this;
}

HelpWindow::~HelpWindow() {
  if (g_open == this) g_open = nullptr;
  // Once the window is gone, nothing would switch the item off, so it is disabled here.
  if (g_fileClose) g_fileClose->setEnabled(false);
}

HelpWindow* HelpWindow::Instance() { return g_open; }

QPlainTextEdit* HelpWindow::EditField(int number) const {
  // Numbering is 1-based: 1 gives the first tab's area, and 0 or 8 gives nullptr.
  if (number < 1 || number > kTabCount) return nullptr;
  return editFields_[number - 1];
}

bool HelpWindow::IsFront() const { return isVisible() && QApplication::activeWindow() == this; }

void HelpWindow::Event_EnableMenuItems(QAction* fileClose) {
  // Only enables. Callers switch the item off first, so a window that is not in front leaves it
  // off.
  if (fileClose && IsFront()) fileClose->setEnabled(true);
}

void HelpWindow::SetFileCloseItem(QAction* fileClose) { g_fileClose = fileClose; }

void HelpWindow::SetSharedMenuBar(QMenuBar* bar) { g_sharedBar = bar; }

void HelpWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Activation changes between two menu passes still update the item, so its shortcut follows the
  // window to and from the front.
  if (e->type() == QEvent::ActivationChange && g_fileClose) {
    g_fileClose->setEnabled(false);
    Event_EnableMenuItems(g_fileClose);
  }
}

bool HelpWindow::_FileClose_Action() {
  // close leads to deletion through delete-on-close.
  close();
  return false;
}
