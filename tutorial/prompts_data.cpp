// The prompts at the foot of the tutorial's screens.
#include "tutorial/screens.h"

namespace kesp::tutorial {

const std::string_view kMonitorHint = "  Use \x18 \x19 To Select Monitor Type and Press Return";
const std::string_view kTopicHint = "  Use \x18 \x19 To Select Topic and Press Return";
const std::string_view kContinuePrompt = "  Press any key to continue ... ";

const TextRow kStartDemonstrationLine = {23, 4, {"To start the demonstration press any key ..."}};

}  // namespace kesp::tutorial
