// quorvane: the desktop program.

#include <QApplication>
#include <QIcon>

#include "app/startup.h"
#include "engine/clock.h"
#include "output/message_presenter.h"

int main(int argc, char* argv[]) {
  using namespace quorvane;
  QApplication application(argc, argv);
  // No organisation: the user folder is ~/.local/share/quorvane, the command line's folder too.
  QApplication::setApplicationName(QStringLiteral("quorvane"));
  QApplication::setApplicationVersion(QStringLiteral("4.4"));
  QGuiApplication::setDesktopFileName(QStringLiteral("quorvane"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorvane.svg")));
  // The program ends with its main window's shutdown, whatever other windows are open.
  QApplication::setQuitOnLastWindowClosed(false);

  core::SystemClock clock;
  gui::MessageBoxPresenter presenter;
  gui::StartupEnvironment environment;
  environment.clock = &clock;
  environment.presenter = &presenter;
  const std::unique_ptr<gui::MainWindow> window = gui::StartUp(environment);
  if (!window) return 1;
  QObject::connect(
      window.get(), &gui::MainWindow::ShutDown, &application,
      [] {
        QApplication::closeAllWindows();
        QCoreApplication::quit();
      },
      Qt::QueuedConnection);
  return QApplication::exec();
}
