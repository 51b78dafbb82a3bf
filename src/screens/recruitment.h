#pragma once

/// Shows this week's candidates to the current manager. The screen closes after one attempt to hire.
void hire_staff();
