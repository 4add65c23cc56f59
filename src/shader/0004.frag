// A sprite's brightness, by the BT.709 weights. Neither tint nor alpha reaches it.
precision mediump float;
uniform sampler2D sampler;
varying mediump vec2 texCoordv;

void main() {
  vec4 texel = texture2D(sampler, texCoordv);
  float luma = dot(texel.rgb, vec3(0.2126, 0.7152, 0.0722));
  gl_FragColor = vec4(luma, luma, luma, texel.a);
}
