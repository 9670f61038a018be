# Renames the class that uic generates for the main form, so that the project's
# own wrapper class can carry the name Ui_MainVEK.
file(READ "${IN}" text)
string(REPLACE "class Ui_MainVEK" "class Ui_MainVEKGenerated" text "${text}")
string(REPLACE "public Ui_MainVEK " "public Ui_MainVEKGenerated " text "${text}")
string(REPLACE "namespace Ui {" "namespace UiGenerated {" text "${text}")

# The stacks take their pages, and the scroll areas their contents, only when
# the form asks for it (attachHeldPages): a stack shows its current page as soon
# as it has one, a scroll area its contents, and showing polishes them. Held
# back, they are polished once, with the looks the window gives them
# afterwards, instead of once now and again for every look.
string(REGEX REPLACE "(stackedWidget[A-Za-z0-9_]*)->addWidget\\(([A-Za-z0-9_]+)\\);" "holdPage(\\1, \\2);" text "${text}")
string(REGEX REPLACE "(scrollArea[A-Za-z0-9_]*)->setWidget\\(([A-Za-z0-9_]+)\\);" "holdContents(\\1, \\2);" text "${text}")
string(REGEX REPLACE "(stackedWidget[A-Za-z0-9_]*)->setCurrentIndex\\(([0-9]+)\\);" "holdIndex(\\1, \\2);" text "${text}")
string(REPLACE "class Ui_MainVEKGenerated\n{\npublic:\n" "class Ui_MainVEKGenerated\n{\npublic:\n    QVector<QPair<QStackedWidget *, QWidget *>> heldPages;\n    QVector<QPair<QStackedWidget *, int>> heldIndices;\n    QVector<QPair<QScrollArea *, QWidget *>> heldContents;\n    void holdContents(QScrollArea *area, QWidget *contents) { contents->setParent(area->viewport()); heldContents.append({area, contents}); }\n    void holdPage(QStackedWidget *stack, QWidget *page) { page->setParent(stack); heldPages.append({stack, page}); }\n    void holdIndex(QStackedWidget *stack, int index) { heldIndices.append({stack, index}); }\n    void attachHeldPages()\n    {\n        for (const auto &held : qAsConst(heldContents))\n            held.first->setWidget(held.second);\n        for (const auto &held : qAsConst(heldPages))\n            held.first->addWidget(held.second);\n        for (const auto &held : qAsConst(heldIndices))\n            held.first->setCurrentIndex(held.second);\n        heldContents.clear();\n        heldPages.clear();\n        heldIndices.clear();\n    }\n" text "${text}")
file(WRITE "${OUT}" "${text}")
