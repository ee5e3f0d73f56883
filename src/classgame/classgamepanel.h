#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>

class AnswerArea;
class GameWindowFrame;
class QWidget;
class SharedState;

// What the program asks of a class game. Its windows, its server and the
// network libraries live in the module beside the program that also holds
// the live test ("pondera_live"), loaded at the first use, so that a start
// that never plays with the class does not load them.
class ClassGamePanel
{
public:
    virtual ~ClassGamePanel() = default;
    // Opens the class's lobby over the game window, whose answer area the
    // class plays, on the given port or the first free one from 8400; false,
    // after telling the teacher, when it cannot.
    virtual bool open(GameWindowFrame *game, AnswerArea *area, int port) = 0;
    virtual bool isOpen() const = 0;
    // Ends the class game: the server stops and the lobby goes.
    virtual void close() = 0;
    // The class's votes on the question being asked, as percentages of the
    // boxes A to D (for the audience's survey); none when no class plays or
    // nobody has voted.
    virtual std::optional<std::array<int, 4>> surveyShares() const = 0;
    // Called with the address pupils open and the join code whenever the
    // lobby shows them anew.
    virtual void setJoinShown(std::function<void(const QString &address, const QString &code)> shown) = 0;
};

// The module's entry point for a class game, looked up by this name.
using MakeClassGamePanel = ClassGamePanel *(*)(SharedState &state);
inline constexpr const char *kMakeClassGamePanel = "pondera_make_class_game";
