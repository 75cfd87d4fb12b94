#pragma once

class Form;

// In a web browser: the window becomes the page (Form::showAsPage), and the
// page takes the window's caption as its title and the program's language as
// its own, for the browser's tab and its screen reader.
void showAsBrowserPage(Form& form);
