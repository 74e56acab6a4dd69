package app.hairball.test;

import app.hairball.AppActivity;
import java.util.List;
import jp.co.vorna.moskel.FenwaMainActivity;

/** The JNI bridge against stand-ins of the activity and the publisher's class, in a real JVM. */
public final class JvmBridgeTest {
    private static final Checks checks = new Checks();

    public static void main(String[] args) {
        NativeDriver.startEngine();
        ZevCallCBeforeAndAfterInitJni();
        everyActivityMethodGetsItsArguments();
        nativesReachTheGame();
        yesNoAnswers();
        failedLookupsGiveTheDefaults();
        exceptionsAreCleared();
        publisherEndsTheApp();
        NativeDriver.stopEngine();
        System.exit(checks.finish("JvmBridgeTest"));
    }

    private static String lastCall() {
        List<String> calls = AppActivity.calls;
        return calls.isEmpty() ? null : calls.get(calls.size() - 1);
    }

    private static void ZevCallCBeforeAndAfterInitJni() {
        FenwaMainActivity.ZevCallC(98);
        checks.expect(NativeDriver.logContains("Zev ------ Java call C 98 faild!"), "ZevCallC before initJni is logged");
        checks.expect(!NativeDriver.moreGamesShown(), "ZevCallC before initJni changes nothing");

        NativeDriver.initJni();
        checks.equal(List.of("Start"), FenwaMainActivity.commands, "initJni sends Start");
        checks.expect(NativeDriver.logContains("Zev ------ C++ call java Start"), "a sent command is logged");
        FenwaMainActivity.ZevCallC(98);
        FenwaMainActivity.ZevCallC(99);
        checks.expect(NativeDriver.moreGamesShown(), "callback 98 reaches the manager");
        checks.expect(!NativeDriver.ownQuitDialog(), "callback 99 reaches the manager");
        NativeDriver.clearLog();
        FenwaMainActivity.ZevCallC(4242);
        checks.expect(NativeDriver.logContains("unknown callback code 4242"), "an unknown code is logged");

        NativeDriver.callPublisher("ADCat");
        checks.equal(List.of("Start", "ADCat"), FenwaMainActivity.commands, "commands reach ZevCallJava");
    }

    private static void everyActivityMethodGetsItsArguments() {
        AppActivity.calls.clear();
        AppActivity.phone = false;
        checks.expect(NativeDriver.isTablet(), "isPhone false is a tablet");
        AppActivity.phone = true;
        checks.expect(!NativeDriver.isTablet(), "isPhone true is a phone");
        checks.equal("3.1.4-β", NativeDriver.appVersion(), "getVersionName, UTF-8 both ways");
        AppActivity.version = null;
        checks.equal("", NativeDriver.appVersion(), "a null version is an empty text");
        AppActivity.version = "3.1.4-β";
        AppActivity.languageTag = "ja-JP";
        checks.equal("ja-JP", NativeDriver.languageTags(), "getLanguageTag is the host's language");
        AppActivity.languageTag = null;
        checks.equal("", NativeDriver.languageTags(), "a null language tag is no language");
        AppActivity.languageTag = "zh-CN";

        NativeDriver.showYesNoDialog("退出", "要结束游戏吗？🐱", "是", "否", 1);
        checks.equal("showYesNoDialog|退出|要结束游戏吗？🐱|是|否", lastCall(), "showYesNoDialog");
        NativeDriver.sendScreen("GameScene");
        checks.equal("sendScreen|GameScene", lastCall(), "sendScreen");
        NativeDriver.sendEvent("AppCount", "StartCount", "7", 1);
        checks.equal("sendEvent|AppCount|StartCount|7|1", lastCall(), "sendEvent");
        NativeDriver.launchTwitter("猫", null, "/tmp/screenshot.png");
        checks.equal("launchSNS|twitter|猫||/tmp/screenshot.png", lastCall(), "launchSNS twitter, null as empty");
        NativeDriver.launchFacebook("a", "b", "c");
        checks.equal("launchSNS|facebook|a|b|c", lastCall(), "launchSNS facebook");
        NativeDriver.scheduleNotification(0, 259200, "回来看看猫咪吧");
        checks.equal("sendLocalNotification|0|259200||回来看看猫咪吧", lastCall(), "sendLocalNotification, empty title");
        NativeDriver.cancelNotification(1);
        checks.equal("cancelLocalNotification|1", lastCall(), "cancelLocalNotification");
        NativeDriver.cancelAllNotifications();
        checks.equal("cancelAllLocalNotification", lastCall(), "cancelAllLocalNotification");
    }

    private static void nativesReachTheGame() {
        AppActivity.nativeOnActivityCreated();
        AppActivity.nativeOnActivityPaused();
        AppActivity.nativeOnActivityResumed();
        AppActivity.nativeOnActivityStarted();
        AppActivity.nativeOnActivityStopped();
        AppActivity.nativeOnActivitySaveInstanceState();
        AppActivity.nativeOnActivityResult();
        AppActivity.receiveAdMessage("banner", "loaded");
        AppActivity.nativeOnActivityDestroyed();
        checks.equal("onCreated,onDestroyed", NativeDriver.lifecycleEvents(), "lifecycle event with its state");
        checks.expect(NativeDriver.logContains("nativeOnActivityPaused"), "the other natives log their name");
    }

    private static void yesNoAnswers() {
        NativeDriver.showYesNoDialog("t", "m", "y", "n", 2);
        NativeDriver.showYesNoDialog("t", "m", "y", "n", 3);
        AppActivity.nativeOnYesNoDialogCallback("positive");
        checks.equal("3:positive", NativeDriver.answers(), "the newer dialog replaced the pending callback");
        AppActivity.nativeOnYesNoDialogCallback("negative");
        checks.equal("3:positive", NativeDriver.answers(), "no callback pending: nothing happens");
        NativeDriver.showYesNoDialog("t", "m", "y", "n", 4);
        AppActivity.nativeOnYesNoDialogCallback(null);
        checks.equal("3:positive,4:", NativeDriver.answers(), "a null answer is an empty text");
    }

    private static void failedLookupsGiveTheDefaults() {
        AppActivity.phone = false;
        for (Object activity : new Object[] {null, "not an activity"}) {
            AppActivity.activity = activity;
            int before = AppActivity.calls.size();
            checks.expect(!NativeDriver.isTablet(), "default phone with activity " + activity);
            checks.equal("1.0.0", NativeDriver.appVersion(), "default version with activity " + activity);
            NativeDriver.sendScreen("skipped");
            NativeDriver.showYesNoDialog("t", "m", "y", "n", 5);
            checks.equal(before, AppActivity.calls.size(), "calls are skipped with activity " + activity);
        }
        AppActivity.activity = new AppActivity();
        NativeDriver.sendScreen("back");
        checks.equal("sendScreen|back", lastCall(), "calls go through again once the activity is back");
    }

    private static void publisherEndsTheApp() {
        checks.expect(!NativeDriver.engineEnded(), "the engine runs");
        FenwaMainActivity.ZevCallC(50);
        checks.expect(NativeDriver.logContains("Application finish"), "callback 50 is logged");
        checks.expect(NativeDriver.engineEnded(), "callback 50 ends the engine");
    }

    private static void exceptionsAreCleared() {
        AppActivity.throwNext = new IllegalStateException("activity is finishing");
        checks.equal("1.0.0", NativeDriver.appVersion(), "a throwing activity gives the default");
        checks.expect(NativeDriver.logContains("activity is finishing"), "the exception is logged");
        AppActivity.throwNext = new IllegalStateException("no dialog now");
        NativeDriver.showYesNoDialog("t", "m", "y", "n", 6);
        FenwaMainActivity.throwNext = new IllegalStateException("publisher busy");
        NativeDriver.callPublisher("ADGoods");
        checks.expect(NativeDriver.logContains("publisher busy"), "a throwing publisher is logged");
        // Any exception left pending would abort the VM at this next call.
        NativeDriver.sendScreen("after");
        checks.equal("sendScreen|after", lastCall(), "the next call works after an exception");
    }
}
