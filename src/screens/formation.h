#pragma once

/// The editor of the current manager's four formations. It does not open if one of its image files is missing.
void formation();
