#include "platform/help/help_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/help/help_texts.h"

namespace {

class HelpWindow : public QWidget {
 public:
  HelpWindow() {
    setAttribute(Qt::WA_DeleteOnClose);
    resize(560, 480);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    auto* contents = new QPushButton(QString::fromUtf8("&Inhalt"), this);
    auto* back = new QPushButton(QString::fromUtf8("&Zurück"), this);
    auto* close = new QPushButton(QString::fromUtf8("&Schließen"), this);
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
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
  }

  bool Load(const std::filesystem::path& file) {
    file_ = file;
    const QString name = QString::fromStdString(file.filename().string());
    setWindowTitle(QString::fromUtf8("Hilfe - ") + name);
    QFile in(QString::fromStdString(file.string()));
    if (in.open(QIODevice::ReadOnly)) {
      browser_->setSearchPaths({QString::fromStdString(file.parent_path().string())});
      browser_->setHtml(QString::fromUtf8(in.readAll()));
      return true;
    }
    browser_->setHtml(QString::fromUtf8(kMissingFilePage).arg(name.toHtmlEscaped()));
    return false;
  }

  void ScrollToTop() { browser_->verticalScrollBar()->setValue(0); }

  void Show(std::optional<int> context) {
    ScrollToTop();
    if (context) browser_->scrollToAnchor(QString::number(*context));
    show();
    raise();
    activateWindow();
  }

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
  const bool loaded = Window()->Load(file);
  Window()->Show(context);
  return loaded;
}

void QuitHelp(const std::filesystem::path& file) {
  if (!Window().isNull() && Window()->File() == file) Window()->close();
}

QTextBrowser* HelpBrowser() { return Window().isNull() ? nullptr : Window()->Browser(); }
