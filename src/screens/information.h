#pragma once

/// The menu of tables, histories and top-twenty lists.
void information();
