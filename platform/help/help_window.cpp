#include "platform/help/help_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/help/help_texts.h"

namespace {

// A main window, so that the accessibility bridge reports it as a window
// (a plain widget would read as a filler).
class HelpWindow : public QMainWindow {
 public:
  HelpWindow() {
    setAttribute(Qt::WA_DeleteOnClose);
    resize(560, 480);
    auto* page = new QWidget(this);
    setCentralWidget(page);
    browser_ = new QTextBrowser(page);
    browser_->setOpenExternalLinks(false);
    auto* contents = new QPushButton(UiText("Help window", "&Inhalt"), page);
    auto* back = new QPushButton(UiText("Help window", "&Zurück"), page);
    auto* close = new QPushButton(UiText("Help window", "&Schließen"), page);
    connect(contents, &QPushButton::clicked, this, [this] { ScrollToTop(); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    back->setEnabled(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
  }

  // Opens the file at the context's anchor, or at its top. The page the
  // program opens is the first entry of a fresh history, so that "Back"
  // returns to it from the first link followed.
  bool Open(const std::filesystem::path& file, std::optional<int> context) {
    file_ = file;
    const QString name = QString::fromStdString(file.filename().string());
    setWindowTitle(UiText("Help window", "Hilfe - %1").arg(name));
    const QString path = QString::fromStdString(file.string());
    const bool readable = QFile(path).open(QIODevice::ReadOnly);
    if (readable) {
      // Read afresh each time, so that a changed file shows as it is now.
      const QUrl url =
          QUrl::fromLocalFile(QString::fromStdString(std::filesystem::absolute(file).string()));
      browser_->setSource(url, QTextDocument::HtmlResource);
      browser_->reload();
    } else {
      browser_->setHtml(MissingFilePage(path));
    }
    ScrollToTop();
    show();
    raise();
    activateWindow();
    if (readable && context) {
      QUrl topic = browser_->source();
      topic.setFragment(QString::number(*context));
      browser_->setSource(topic, QTextDocument::HtmlResource);
    }
    browser_->clearHistory();
    return readable;
  }

  void ScrollToTop() { browser_->verticalScrollBar()->setValue(0); }

  const std::filesystem::path& File() const { return file_; }
  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
  std::filesystem::path file_;
};

QPointer<HelpWindow>& Window() {
  static QPointer<HelpWindow> window;
  return window;
}

}  // namespace

bool ShowHelp(const std::filesystem::path& file, std::optional<int> context) {
  if (Window().isNull()) Window() = new HelpWindow;
  return Window()->Open(file, context);
}

void QuitHelp(const std::filesystem::path& file) {
  if (!Window().isNull() && Window()->File() == file) Window()->close();
}

QTextBrowser* HelpBrowser() { return Window().isNull() ? nullptr : Window()->Browser(); }
