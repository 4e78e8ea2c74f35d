import QtQuick
import Parlonix.Core
import Parlonix.Vocabulary

// A shell route: this file and its screen family load the first time the route is shown.
VocabularyScreen {
    editor: AppRoot.account.vocabularyEditor
    dialogs: AppRoot.account.dialogs
}
