#pragma once

namespace zandurex {

// Where meeting records are kept. This build records no meetings, so there
// is nothing to read or write; the meeting files join the store behind the
// same type. Built once at launch and handed to the meeting stack.
class MeetingStore {};

}  // namespace zandurex
