#pragma once

/// Lists the current manager's injured players until a click.
void show_injuries();
