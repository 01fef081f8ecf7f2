#pragma once

namespace zandurex {

// Shows a hint until the user dictates for the first time. This build has
// no hint to show; the hint joins behind the same type, which the launch
// builds once and keeps. Main thread.
class FirstDictationHintController {};

}  // namespace zandurex
