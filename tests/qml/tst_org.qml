import QtQuick
import QtQuick.Controls
import QtTest
import Parlonix.Core
import Parlonix.Components
import Parlonix.Org

// The organisation screen as each role sees it: what the founder, an admin and a member are
// offered on the members and settings tabs, and the create form without an organisation; a
// failed load with Retry; removing a member asks first.
TestCase {
    name: "OrganizationScreen"
    when: windowShown

    readonly property string statusPath: "/api/desktop/organizations/status"

    Component {
        id: windowComponent
        ApplicationWindow {
            width: 1100
            height: 800
            visible: true
            property alias screen: orgScreen
            ModalHost {
                objectName: "modalHost"
                anchors.fill: parent
                service: AppRoot.org.dialogs
                OrganizationScreen {
                    id: orgScreen
                    anchors.fill: parent
                    family: AppRoot.org
                }
            }
        }
    }
    property var win

    function status(role) {
        return JSON.stringify({
            hasOrg: true, role: role,
            org: { OrganizationName: "Acme Team", City: "Ljubljana" },
            members: [
                { UserID: "u-f", Name: "Fiona Founder", Email: "f@acme.test", role: "Founder" },
                { UserID: "u-a", Name: "Adam Admin", role: "Admin" },
                { UserID: "u-m", Email: "m@acme.test", role: "Member" }
            ],
            pendingInvites: [{ RecordID: "i-1", Email: "new@acme.test" }]
        })
    }

    function signIn() {
        if (AppRoot.session.auth.kind === AuthState.AuthAuthenticated) return
        tryVerify(() => AppRoot.session.auth.kind === AuthState.AuthUnauthenticated)
        fakeIdentity.mode = "accept"
        AppRoot.session.auth.signIn()
        tryCompare(AppRoot.session.auth, "kind", AuthState.AuthAuthenticated)
    }

    function open(body) {
        stubService.answer(statusPath, 200, body)
        stubService.answer("/api/desktop/organizations/usage", 200, "{\"planName\":\"Team\"}")
        signIn()
        AppRoot.org.status.invalidate()
        tryVerify(() => AppRoot.org.status.status === OrgStatusController.Ready && !AppRoot.org.status.refreshing)
        win = createTemporaryObject(windowComponent, null)
        return win.screen.controller
    }

    function init() {
        failOnWarning(/.?/)
    }

    function cleanup() {
        while (AppRoot.org.dialogs.openCount > 0)
            AppRoot.org.dialogs.pop()
    }

    function item(name) {
        return findChild(win.contentItem, name)
    }

    function overlayItem(name) {
        const dialogs = item("modalHost").dialogs
        if (dialogs.length === 0 || !dialogs[dialogs.length - 1].opened) return null
        return findChild(dialogs[dialogs.length - 1].contentItem, name)
    }

    function test_roles_data() {
        return [
            { tag: "founder", role: "founder", manage: true, menus: [false, true, true], promote: [false, false, true],
              demote: [false, true, false], leave: false, edit: true },
            { tag: "admin", role: "admin", manage: true, menus: [false, true, true], promote: [false, false, false],
              demote: [false, false, false], leave: true, edit: false },
            { tag: "member", role: "member", manage: false, menus: [false, false, false], promote: [false, false, false],
              demote: [false, false, false], leave: true, edit: false }
        ]
    }

    function test_roles(data) {
        const controller = open(status(data.role))
        tryCompare(controller, "view", OrgScreenController.Home)
        compare(item("myRoleBadge").founder, data.role === "founder")

        mouseClick(item("orgTab_members"))
        tryVerify(() => item("orgMembersTab") !== null)
        compare(item("inviteForm").visible, data.manage)
        compare(item("inviteResend_0").visible, data.manage)
        compare(item("inviteCancel_0").visible, data.manage)
        compare(item("leaveOrgButton").visible, data.leave)
        for (let i = 0; i < 3; ++i) {
            const button = item("memberMenuButton_" + i)
            compare(button.visible, data.menus[i], "menu of row " + i)
            if (!button.visible) continue
            mouseClick(button)
            const menu = button.menu
            tryCompare(menu, "opened", true)
            const entries = []
            for (let k = 0; k < menu.count; ++k) {
                const entry = menu.itemAt(k)
                if (entry.visible) entries.push(entry.objectName)
            }
            const expected = []
            if (data.promote[i]) expected.push("promoteItem")
            if (data.demote[i]) expected.push("demoteItem")
            expected.push("removeItem")
            compare(entries, expected, "menu entries of row " + i)
            menu.close()
            tryCompare(menu, "visible", false)
        }

        mouseClick(item("orgTab_settings"))
        tryVerify(() => item("orgSettingsTab") !== null)
        compare(item("ownerOnlyNote").visible, !data.edit)
        compare(item("settingsNameInput").enabled, data.edit)
        compare(item("settingsNameInput").text, "Acme Team")
        compare(item("settingsCityInput").enabled, data.edit)
        compare(item("saveSettingsButton").enabled, data.edit)
    }

    function test_createFormWithoutOrganisation() {
        const controller = open("{\"hasOrg\":false}")
        tryCompare(controller, "view", OrgScreenController.Create)
        verify(item("createOrgForm") !== null)
        verify(item("orgHome") === null)
    }

    // A first load that fails shows why with Retry; Retry loads the organisation.
    function test_failedStatusOffersRetry() {
        if (AppRoot.session.auth.kind === AuthState.AuthAuthenticated) {
            AppRoot.session.auth.signOut()
            tryCompare(AppRoot.session.auth, "authSub", "")
        }
        stubService.answer(statusPath, 500, "{\"Error\":\"Organisations are down\"}")
        signIn()
        tryCompare(AppRoot.org.status, "status", OrgStatusController.Failed)
        win = createTemporaryObject(windowComponent, null)
        tryCompare(item("orgError"), "visible", true)
        compare(findChild(item("orgError"), "loadFailureTitle").text, qsTrId("couldntLoadOrganization"))
        compare(findChild(item("orgError"), "loadFailureReason").text, "Organisations are down")

        stubService.answer(statusPath, 200, status("member"))
        mouseClick(findChild(item("orgError"), "loadFailureRetry"))
        tryCompare(win.screen.controller, "view", OrgScreenController.Home)
        verify(!item("orgError").visible)
    }

    // "Remove from organization" asks first; Cancel sends nothing.
    function test_removeAsksFirst() {
        const controller = open(status("founder"))
        tryCompare(controller, "view", OrgScreenController.Home)
        mouseClick(item("orgTab_members"))
        tryVerify(() => item("orgMembersTab") !== null)
        const button = item("memberMenuButton_2")
        mouseClick(button)
        tryCompare(button.menu, "opened", true)
        const removeEntry = button.menu.itemAt(2)
        compare(removeEntry.objectName, "removeItem")
        mouseClick(removeEntry)
        tryVerify(() => overlayItem("confirmCancel") !== null)
        compare(overlayItem("confirmTitle").text, qsTrId("removeFromOrganization"))
        verify(overlayItem("confirmBody").text.indexOf("m@acme.test") >= 0)
        compare(overlayItem("confirmAccept").text, qsTrId("removeMember"))
        mouseClick(overlayItem("confirmCancel"))
        tryCompare(AppRoot.org.dialogs, "openCount", 0)
        compare(stubService.count("/api/desktop/organizations/remove-member"), 0)
    }
}
