/*
 * Construction registers the object as the main window; destruction sets null, not whichever
 * window was registered before.
 */
#include "FakeWindowMain.h"

namespace Testing {

FakeWindowMain::FakeWindowMain()
{
    Shell::SetWindowMain(this);
}

FakeWindowMain::~FakeWindowMain()
{
    Shell::SetWindowMain(nullptr);
}

Shell::Answer FakeWindowMain::Ask(const Shell::ThreeButtonQuestion& question)
{
    questions.push_back(question);
    // Pushed together with the question, so equal indexes match, even for an unscripted Cancel.
    modesAsked.push_back(timerMode);
    if (answers.empty())
        return Shell::Answer::Cancel;
    const Shell::Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace Testing
