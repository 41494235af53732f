#pragma once

// The product name: the source of the game's own errors, and part of its captions and questions.
inline constexpr const char *ProductName = "Tanglery";
// The version the About box names.
inline constexpr const char *ProductVersion = "1.0";
