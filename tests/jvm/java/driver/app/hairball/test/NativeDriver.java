package app.hairball.test;

/** Test-only natives that drive the game's side of the bridge from Java. */
public final class NativeDriver {
    static { System.loadLibrary("hairball_jni_test"); }

    private NativeDriver() {}

    /** A headless engine with a running scene that records the lifecycle events it hears. */
    public static native void startEngine();
    public static native void stopEngine();
    /** The lifecycle events heard, joined by ",". */
    public static native String lifecycleEvents();
    public static native boolean logContains(String fragment);
    public static native void clearLog();

    public static native boolean isTablet();
    public static native String appVersion();
    /** The host's language tags, joined by "|". */
    public static native String languageTags();
    /** Shows a dialog whose answer is recorded as "tag:answer". */
    public static native void showYesNoDialog(String title, String message, String positive, String negative, int tag);
    /** The recorded answers, joined by ",". */
    public static native String answers();
    public static native void sendScreen(String name);
    public static native void sendEvent(String category, String action, String label, int value);
    public static native void launchTwitter(String text, String text2, String text3);
    public static native void launchFacebook(String text, String text2, String text3);
    public static native void scheduleNotification(int id, int delay, String message);
    public static native void cancelNotification(int id);
    public static native void cancelAllNotifications();

    public static native void initJni();
    public static native void callPublisher(String command);
    public static native boolean moreGamesShown();
    public static native boolean ownQuitDialog();
    /** Whether the engine was told to end. */
    public static native boolean engineEnded();
}
