package app.hairball.test;

/** The bridge in an app without the activity and the publisher's classes: every call falls back. */
public final class JvmBareTest {
    public static void main(String[] args) {
        Checks checks = new Checks();
        NativeDriver.startEngine();
        checks.expect(!NativeDriver.isTablet(), "no activity class: a phone");
        checks.equal("1.0.0", NativeDriver.appVersion(), "no activity class: version 1.0.0");
        NativeDriver.sendEvent("c", "a", "l", 1);
        NativeDriver.initJni();
        checks.expect(NativeDriver.logContains("Zev ------ C++ call java Start faild!"), "no publisher class is logged");
        NativeDriver.sendScreen("still alive");
        NativeDriver.stopEngine();
        System.exit(checks.finish("JvmBareTest"));
    }
}
