#pragma once

// Game code names the engine and the foundation without qualification, and any other folder by its namespace
// (`combat::DamageArgs`). Every game header includes this one, directly or through another.
// clang-format off
namespace engine {}
namespace foundation { using namespace engine; }
namespace data { using namespace foundation; }
namespace server { using namespace foundation; }
namespace client { using namespace foundation; }
namespace platform { using namespace foundation; }
namespace presentation { using namespace foundation; }
namespace shell { using namespace foundation; }
namespace dungeon { using namespace foundation; }
namespace player { using namespace foundation; }
namespace combat { using namespace foundation; }
namespace enemies { using namespace foundation; }
namespace bosses { using namespace foundation; }
namespace screens { using namespace foundation; }
// clang-format on
