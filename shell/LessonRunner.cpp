// The lesson runner: runs the exercise a pupil clicked, and the following ones while
// the exercise module asks for them.

#include "F_MainMirvellEng.h"

void TFormMain::ExecuteLesson(std::int32_t /*section*/, std::int32_t /*exercise*/)
{
    // Running exercises arrives with the lesson runner; until then a click changes nothing.
}
