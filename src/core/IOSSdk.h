#pragma once

// The iOS bridge of the original platform layer: empty on every platform of this build.
class IOSSdk {};
