#include "platform/Dialogs.h"
#include "platform/HelpPage.h"
#include "platform/HelpTopics.h"
#include "platform/ui/HelpWindow.h"

#include "fixtures/ScreenDriving.h"

#include "fixtures/RaceFixture.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// The help window installed as the help presenter for one test, and closed after it.
class WindowedHelp {
public:
    WindowedHelp() : previous_(setHelpPresenter(&HelpWindow::showHelp)) {}
    ~WindowedHelp()
    {
        setHelpPresenter(std::move(previous_));
        HelpWindow::destroyInstance();
    }

private:
    HelpPresenter previous_;
};

HelpWindow* findHelpWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("HelpWindow"))
            return qobject_cast<HelpWindow*>(w);
    return nullptr;
}

} // namespace

TEST(Help, TheHelpFileIsShownOnlyWhenItCanBe)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("Tarvex V2002.hlp"));

    // No help file: the built-in topic; an unknown context: the fallback page naming it.
    HelpPage page = helpPageFor(missing, 201);
    EXPECT_TRUE(page.source.isEmpty());
    EXPECT_TRUE(page.content.contains(QStringLiteral("Load a saved race")));
    page = helpPageFor(missing, 4711);
    EXPECT_TRUE(page.content.contains(QStringLiteral("4711")));
    EXPECT_FALSE(hasHelpTopic(4711));
    EXPECT_FALSE(QFile::exists(missing)); // looking for help creates nothing

    // A binary help file of another system is not shown.
    fixtures::writeBytes(missing, QByteArray("\x3f\x5f\x03\x00\x10\x00\x00\x00 binary", 15));
    page = helpPageFor(missing, 202);
    EXPECT_TRUE(page.source.isEmpty());
    EXPECT_TRUE(page.content.contains(QStringLiteral("Create file and go on")));

    // An HTML help file, found without regard to letter case, opens at the context's anchor.
    QFile::remove(missing);
    fixtures::writeBytes(dir.filePath(QStringLiteral("tarvex v2002.HLP")),
              "<html><body><a name=\"900\"></a><h1>Race screen</h1></body></html>");
    page = helpPageFor(missing, 900);
    EXPECT_EQ(page.source, dir.filePath(QStringLiteral("tarvex v2002.HLP")));
    EXPECT_TRUE(page.html);
    EXPECT_EQ(page.anchor, QStringLiteral("900"));

    // Topics registered by a screen replace the fallback.
    registerHelpTopic(4712, QStringLiteral("Test topic"), QStringLiteral("<p>Registered text</p>"));
    EXPECT_TRUE(helpPageFor(missing + QStringLiteral(".none"), 4712).content.contains(QStringLiteral("Registered text")));
}

TEST(Help, TheHelpWindowShowsTheTopicAndMovesToTheNext)
{
    QTemporaryDir dir;
    const QString helpFile = dir.filePath(QStringLiteral("Tarvex V2002.hlp"));
    WindowedHelp help;

    showHelp(helpFile, 201);
    HelpWindow* window = findHelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    auto* text = window->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Enter a race from scratch")));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Welcome")));
    tarvex::testing::expectPlainAccessibleNames(*window);

    showHelp(helpFile, 202); // the same window, now at the race-entry topic
    EXPECT_EQ(findHelpWindow(), window);
    EXPECT_EQ(window->context(), 202);
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Acceptors")));

    showHelp(helpFile, 31337);
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("31337")));

    // Scripted help in tests still records the request and opens no window.
    HelpWindow::destroyInstance();
    {
        ScriptedDialogs scripted;
        showHelp(helpFile, 202);
        ASSERT_EQ(scripted.helpRequests().size(), 1u);
        EXPECT_EQ(scripted.helpRequests().front(), std::make_pair(helpFile, 202));
    }
    EXPECT_EQ(findHelpWindow(), nullptr);
}

TEST(Help, HelpAskedForOnAModalScreenCanBeReadAndClosed)
{
    QTemporaryDir dir;
    const QString helpFile = dir.filePath(QStringLiteral("Tarvex V2002.hlp"));
    WindowedHelp help;

    QDialog screen;
    screen.setWindowModality(Qt::ApplicationModal);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    showHelp(helpFile, 201);
    HelpWindow* window = findHelpWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The screen's modality does not shut the help window out: a click on its Close button, sent the way
    // the windowing system sends it, closes it.
    auto* close = window->findChild<QPushButton*>(QStringLiteral("HelpClose"));
    ASSERT_NE(close, nullptr);
    const QPoint at = close->mapTo(window, close->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_FALSE(window->isVisible());
    screen.hide();

    // With no modal screen up the help window blocks nothing.
    showHelp(helpFile, 202);
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
}
