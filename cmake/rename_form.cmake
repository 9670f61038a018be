# Renames the class that uic generates for the main form, so that the project's
# own wrapper class can carry the name Ui_MainVEK.
file(READ "${IN}" text)
string(REPLACE "class Ui_MainVEK" "class Ui_MainVEKGenerated" text "${text}")
string(REPLACE "public Ui_MainVEK " "public Ui_MainVEKGenerated " text "${text}")
string(REPLACE "namespace Ui {" "namespace UiGenerated {" text "${text}")
file(WRITE "${OUT}" "${text}")
