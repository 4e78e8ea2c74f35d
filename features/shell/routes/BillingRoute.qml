import QtQuick
import Parlonix.Core
import Parlonix.Billing

// A shell route: this file and its screen family load the first time the route is shown.
BillingScreen {
    controller: AppRoot.account.billing
}
