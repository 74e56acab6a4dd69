package app.hairball;

import java.util.ArrayList;
import java.util.List;

/** Stand-in for the app's activity: records every call the game makes and can misbehave on demand. */
public class AppActivity {
    /** What getActivityObject hands out; a test may set null or an object of another class. */
    public static Object activity = new AppActivity();
    public static final List<String> calls = new ArrayList<>();
    public static boolean phone = false;
    public static String version = "3.1.4-β";
    public static String languageTag = "zh-CN";
    /** Thrown (once) by the next call. */
    public static RuntimeException throwNext;

    public static Object getActivityObject() {
        return activity;
    }

    private static void record(String call) {
        calls.add(call);
        RuntimeException e = throwNext;
        throwNext = null;
        if (e != null) throw e;
    }

    public boolean isPhone() { record("isPhone"); return phone; }
    public String getVersionName() { record("getVersionName"); return version; }
    public String getLanguageTag() { record("getLanguageTag"); return languageTag; }
    public void showYesNoDialog(String title, String message, String positive, String negative) {
        record("showYesNoDialog|" + title + "|" + message + "|" + positive + "|" + negative);
    }
    public void sendScreen(String name) { record("sendScreen|" + name); }
    public void sendEvent(String category, String action, String label, int value) {
        record("sendEvent|" + category + "|" + action + "|" + label + "|" + value);
    }
    public void launchSNS(String service, String text, String text2, String text3) {
        record("launchSNS|" + service + "|" + text + "|" + text2 + "|" + text3);
    }
    public void sendLocalNotification(int id, int delay, String title, String message) {
        record("sendLocalNotification|" + id + "|" + delay + "|" + title + "|" + message);
    }
    public void cancelLocalNotification(int id) { record("cancelLocalNotification|" + id); }
    public void cancelAllLocalNotification() { record("cancelAllLocalNotification"); }

    public static native void nativeOnActivityCreated();
    public static native void nativeOnActivityDestroyed();
    public static native void nativeOnActivityPaused();
    public static native void nativeOnActivityResumed();
    public static native void nativeOnActivityStarted();
    public static native void nativeOnActivityStopped();
    public static native void nativeOnActivitySaveInstanceState();
    public static native void nativeOnActivityResult();
    public static native void nativeOnYesNoDialogCallback(String answer);
    public static native void receiveAdMessage(String type, String message);
}
